// SPDX-License-Identifier: MIT
#pragma once

#include "app/ChineseCopybookTab.h"
#include "app/LetterCopybookTab.h"
#include "app/PinyinChartTab.h"
#include "app/SharedState.h"
#include "app/StrokeOrderTab.h"

#include <QMainWindow>

class AboutDialog;
class BatchExportDialog;
class FullScreenLink;
class FullScreenWindow;
class QScrollArea;
class QTabWidget;

// The main window: the four tabs over the state they share. Creating it
// loads the embedded fonts and tables (throws AssetError when one is missing
// or damaged), which closing it releases.
//
// Each tab is a class of its own that owns its controls, its settings and its
// handlers (StrokeOrderTab, PinyinChartTab, ChineseCopybookTab,
// LetterCopybookTab); this window holds the tabs, the shared state and the
// life cycle: creating, resizing, changing tabs, the mouse wheel, closing.
// docs/controls.md maps every control's objectName to its tab and member.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    SharedState& state() { return m_state; }
    const SharedState& state() const { return m_state; }

    // The four tabs.
    StrokeOrderTab& strokeOrderTab() { return *m_strokeTab; }
    PinyinChartTab& pinyinChartTab() { return *m_pinyinTab; }
    ChineseCopybookTab& chineseCopybookTab() { return *m_copybookTab; }
    LetterCopybookTab& letterCopybookTab() { return *m_letterTab; }

    // The full-screen window, which closing this window closes too, and what
    // it takes from the stroke-order tab.
    void setFullScreenWindow(FullScreenWindow* fullScreenWindow);
    FullScreenLink& fullScreenLink();
    // The batch export dialog that "批量导出" opens.
    void setBatchExportWindow(BatchExportDialog* batchExportDialog);
    // The About dialog that "关于" opens.
    void setAboutWindow(AboutDialog* aboutDialog);

    void FormResize();
    void FormClose();
    void tabChanged(int index);
    void mouseWheelTurned(int delta);

Q_SIGNALS:
    // Closing has stopped the timers and animations and is about to release
    // the fonts and tables.
    void releasingAssets();
    // The window has closed; the program ends.
    void formClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void fitMinimumSizeToScreen();
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* m_tabs = nullptr; // the four tabs, "pgc1"
    // Holds m_tabs; scrolls it only on a screen smaller than the tabs need.
    QScrollArea* m_tabScroller = nullptr;
    StrokeOrderTab* m_strokeTab = nullptr;       // "学汉字笔顺"
    PinyinChartTab* m_pinyinTab = nullptr;       // "拼音字母"
    ChineseCopybookTab* m_copybookTab = nullptr; // "汉字字帖"
    LetterCopybookTab* m_letterTab = nullptr;    // "字母/数字字帖"

    void loadAssets();
    void releaseAssets();

    SharedState m_state;
};
