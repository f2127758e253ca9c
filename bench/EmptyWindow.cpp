// SPDX-License-Identifier: MIT
// The yardsticks of the start-up benchmark: an empty Qt window, or with the
// argument "caption" a window showing one Chinese caption, that prints the
// monotonic clock once it has been painted, then quits.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (m_painted)
            return;
        m_painted = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("painted %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    EmptyWindow window;
    if (argc > 1 && qstrcmp(argv[1], "caption") == 0) {
        auto* caption = new QLabel(QStringLiteral("学汉字笔顺"), &window);
        caption->move(10, 10);
    }
    window.showMaximized();
    return application.exec();
}
