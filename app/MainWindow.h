// SPDX-License-Identifier: MIT
#pragma once

#include "app/ChineseCopybookTab.h"
#include "app/LetterCopybookTab.h"
#include "app/PinyinChartTab.h"
#include "app/SharedState.h"
#include "app/StrokeOrderTab.h"

#include <QMainWindow>
#include <future>

class AboutDialog;
class BatchExportDialog;
class FullScreenLink;
class FullScreenWindow;
class QScrollArea;
class QTabWidget;
struct CharTables;

// Tabs 2 to 4, which the main window does not show when it opens, are built
// with it, or (for a quicker start) once its first frame is out or as soon as
// one of them is opened, whichever comes first.
enum class HiddenTabs { BuiltAtOnce, BuiltAfterFirstFrame };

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
    explicit MainWindow(HiddenTabs hiddenTabs, QWidget* parent = nullptr);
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
    // The window's first frame is out: what it does not show may be made now.
    // Emitted once, before the hidden tabs are built.
    void firstFrameShown();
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

    // Loads the fonts, takes the character tables once read, works out the
    // screen's scale and makes the page folder.
    void loadAssets(std::future<CharTables>& loadingTables);
    void releaseAssets();
    void createHiddenTabs();
    void fitTabsToTheirControls();
    void countCopybookPages();
    // Tabs 2 to 4 with their page counts, unless built before.
    void buildHiddenTabs();
    // What the first frame does not show: the hidden tabs, the first pages.
    void finishStartup();

    SharedState m_state;
    bool m_firstFramePainted = false;
    bool m_hiddenTabsBuilt = false;
};
