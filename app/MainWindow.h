// SPDX-License-Identifier: MIT
#pragma once

#include "app/ChineseCopybookTab.h"
#include "app/PinyinChartTab.h"
#include "app/SharedState.h"
#include "app/StrokeOrderTab.h"

#include <QMainWindow>
#include <memory>

class AnimationControls;
class ColorSwatch;
class ElidingLabel;
class ImageBox;
class QAction;
class QActionGroup;
class QScrollArea;
class QBoxLayout;
class QLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class RadioGroup;
struct AnimationClipSettings;
struct PictureRequest;
struct SheetSettings;
class BatchExportDialog;
class AboutDialog;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTimer;
class QToolButton;
class ScrollBox;
class PinyinChart;
class PracticeCanvas;
class FullScreenWindow;
class StrokeOrderTab;
class FullScreenLink;
class UpDown;
struct ChineseCopybookSettings;
struct CopybookPictureFormat;
class ChineseCopybookPages;
struct LetterPageSettings;

// The main window: four tabs over the shared state. Creating it loads the
// embedded fonts and tables (throws AssetError when one is missing or damaged).
//
// Each tab's controls are built by its own create…Tab function
// (MainWindowStrokeTab.cpp, MainWindowPinyinTab.cpp, MainWindowCopybookTab.cpp,
// MainWindowLetterTab.cpp); the life cycle (create, resize, tab change, wheel,
// close) lives in MainWindow.cpp. ARCHITECTURE.md maps every control's
// objectName to its member here.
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

    // The full-screen window, which closing this window closes too, and what
    // it takes from the stroke-order tab.
    void setFullScreenWindow(FullScreenWindow* fullScreenWindow);
    FullScreenLink& fullScreenLink();
    // The batch export dialog that "批量导出" opens.
    void setBatchExportWindow(BatchExportDialog* batchExportDialog);
    // The About dialog that "关于" opens.
    void setAboutWindow(AboutDialog* aboutDialog);

    // Tab 4's page count into the page count label and the page box.
    void CountLetterPages();
    // Tab 4's settings as they stand now.
    LetterPageSettings letterPageSettings() const;
    CopybookPictureFormat letterPictureFormat() const;

    void FormResize();
    void FormClose();
    void tabChanged(int index);
    void mouseWheelTurned(int delta);

public Q_SLOTS:
    // The letter and digit copybook.
    void previewLetterPage(); // preview LetterTabPage
    void saveLetterPages();   // save every page
    void printLetterPages();  // print every page
    void exportLetterPdf();   // every page in one PDF
    void letterTextChanged();
    void letterPageChanged();
    void letterRowsChanged();
    void letterKindChanged();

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
    // Controls; each keeps its design name as its objectName.
    QTabWidget* m_tabs = nullptr; // the four tabs
    // Holds m_tabs; scrolls it only on a screen smaller than the tabs need.
    QScrollArea* m_tabScroller = nullptr;
    StrokeOrderTab* m_strokeTab = nullptr;       // "学汉字笔顺"
    PinyinChartTab* m_pinyinTab = nullptr;       // "拼音字母"
    ChineseCopybookTab* m_copybookTab = nullptr; // "汉字字帖"
    QWidget* m_letterTab = nullptr;              // "字母/数字字帖"

    // Tab 4 "字母/数字字帖"
    QFrame* m_letterSettingsPanel = nullptr; // settings
    QLabel* m_letterTextLabel = nullptr;
    QLineEdit* m_letterTextEdit = nullptr;   // the letters or digits to practise
    RadioGroup* m_letterKindGroup = nullptr; // "字帖类型"
    QLabel* m_letterModelColourLabel = nullptr;
    ColorSwatch* m_letterModelColourSwatch = nullptr; // model colour, also of the page number
    QLabel* m_letterTracingColourLabel = nullptr;
    ColorSwatch* m_letterTracingColourSwatch = nullptr; // tracing colour
    QLabel* m_letterGridColourLabel = nullptr;
    ColorSwatch* m_letterGridColourSwatch = nullptr; // grid colour
    QLabel* m_letterRowsLabel = nullptr;
    QComboBox* m_letterRowsBox = nullptr; // rows per character
    QLabel* m_letterTracingRowsLabel = nullptr;
    QComboBox* m_letterTracingRowsBox = nullptr;     // tracing rows per character
    QCheckBox* m_letterModelFirstCheck = nullptr;    // "首字范"
    QCheckBox* m_letterPageNumbersCheck = nullptr;   // "显示页码"
    RadioGroup* m_letterTracingStyleGroup = nullptr; // "描红样式"
    QLabel* m_letterPageCountLabel = nullptr;        // page count
    QLabel* m_letterPageLabel = nullptr;             // "第"
    QLineEdit* m_letterPageEdit = nullptr;           // page shown
    UpDown* m_letterPageUpDown = nullptr;
    QLabel* m_letterPageSuffixLabel = nullptr;      // "页"
    QPushButton* m_letterPrintButton = nullptr;     // "打印"
    QGroupBox* m_letterSaveGroup = nullptr;         // "保存"
    RadioGroup* m_letterPictureTypeGroup = nullptr; // "图片类型"
    RadioGroup* m_letterResolutionGroup = nullptr;  // "分辨率dpi"
    QPushButton* m_letterSaveButton = nullptr;      // "保存"
    QPushButton* m_letterPdfButton = nullptr;       // "导出PDF"
    QPushButton* m_letterPreviewButton = nullptr;   // the hidden preview command
    QFrame* m_letterPreviewPanel = nullptr;         // preview
    ScrollBox* m_letterPreviewScroller = nullptr;
    ImageBox* m_letterPreviewImage = nullptr;

private:
    void loadAssets();
    void createLetterTab();
    void connectLetterTab();
    bool letterTextKeyPressed(QEvent* event);
    bool letterTextMousePressed(QEvent* event);
    void releaseAssets();

    SharedState m_state;
};
