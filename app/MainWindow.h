// SPDX-License-Identifier: MIT
#pragma once

#include "app/SharedState.h"

#include <QMainWindow>
#include <future>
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
class StrokeQuery;
class UpDown;
struct ChineseCopybookSettings;
struct CopybookPictureFormat;
class ChineseCopybookPages;
struct LetterPageSettings;
struct CharTables;

// Tabs 2 to 4, which the main window does not show when it opens, are built
// with it, or (for a quicker start) once its first frame is out or as soon as
// one of them is opened, whichever comes first.
enum class HiddenTabs { BuiltAtOnce, BuiltAfterFirstFrame };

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
    explicit MainWindow(HiddenTabs hiddenTabs, QWidget* parent = nullptr);
    ~MainWindow() override;

    SharedState& state() { return m_state; }
    const SharedState& state() const { return m_state; }

    // Stroke count of `str` in the sheet stroke font at em size `fsize`, and
    // the offsets that centre it in a cell; 0 once the fonts are released.
    int countStrokes(const QString& str, int fsize, int& zx, int& zy) const;

    // Shows the welcome motto in m_displayImage, which then fills its scroll box.
    void DrawWelcomeMotto();

    // The full-screen window, which closing this window closes too, and what
    // it shares with this window.
    void setFullScreenWindow(FullScreenWindow* fullScreenWindow) {
        m_fullScreenWindow = fullScreenWindow;
    }
    FullScreenLink fullScreenLink();
    // The batch export dialog that "批量导出" opens.
    void setBatchExportWindow(BatchExportDialog* batchExportDialog) {
        m_batchExportDialog = batchExportDialog;
    }
    // The About dialog that "关于" opens.
    void setAboutWindow(AboutDialog* aboutDialog) { m_aboutDialog = aboutDialog; }

    // The stroke-order sheet of one supported character on tab 1.
    void showStrokeSheet(const QString& str);
    // Writes the stroke-order picture of `str` to `Fdir` with tab 1's
    // settings; tells the user and returns false when it cannot.
    bool saveStrokeSheetPicture(const QString& str, const QString& Fdir);
    // Tab 1's look and picture settings as they stand now.
    SheetSettings sheetSettings() const;
    PictureRequest pictureRequest() const;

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
    // The stroke-order query.
    void runQuery();
    void showPreviousCharacter(); // previous character
    void showNextCharacter();     // next character
    void showNextStrokeStep();    // the next frame of the stroke-by-stroke display
    void runDeferredQuery();      // the deferred query
    void saveSheetPicture();      // save the sheet as a picture
    void openFullScreen();        // full-screen window
    void openBatchExport();       // batch export
    void openAbout();             // About

    // Tab 3 "汉字字帖".
    void copybookTextChanged();
    void copybookPageChanged();
    void copybookArrangementChanged();
    void pickCopybookModelColour();
    void pickCopybookGridColour();
    void pickCopybookTracingColour();
    void previewCopybook();   // the preview command
    void saveCopybook();      // save all pages
    void printCopybook();     // print all pages
    void exportCopybookPdf(); // all pages in one PDF
    void openWordList();      // "打开…": a word list into the text box
    void saveWordList();      // "另存为…": the text box into a file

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
    // Controls; each keeps its design name as its objectName.
    QTabWidget* m_tabs = nullptr; // the four tabs
    // Holds m_tabs; scrolls it only on a screen smaller than the tabs need.
    QScrollArea* m_tabScroller = nullptr;
    QWidget* m_strokeTab = nullptr;   // "学汉字笔顺"
    QWidget* m_pinyinTab = nullptr;   // "拼音字母"
    QWidget* m_copybookTab = nullptr; // "汉字字帖"
    QWidget* m_letterTab = nullptr;   // "字母/数字字帖"

    // Tab 1 "学汉字笔顺"
    QFrame* m_querySettingsPanel = nullptr; // the query and its settings
    QLabel* m_queryLabel = nullptr;
    QLineEdit* m_queryEdit = nullptr;
    QPushButton* m_queryButton = nullptr;    // "查笔顺"
    QPushButton* m_previousButton = nullptr; // "上一个"
    QPushButton* m_nextButton = nullptr;     // "下一个"
    RadioGroup* m_queryTypeGroup = nullptr;  // "查询类型"
    RadioGroup* m_splitModeGroup = nullptr;  // "拆分方式"
    QLabel* m_mainColourLabel = nullptr;
    ColorSwatch* m_mainColourSwatch = nullptr; // main colour
    QLabel* m_tracingColourLabel = nullptr;
    ColorSwatch* m_tracingColourSwatch = nullptr; // tracing and outline colour
    QGroupBox* m_gridGroup = nullptr;             // "装饰边框"
    QComboBox* m_gridStyleList = nullptr;         // grid style
    QComboBox* m_gridLineStyleList = nullptr;     // grid line style
    QLabel* m_gridColourLabel = nullptr;
    ColorSwatch* m_gridColourSwatch = nullptr; // grid colour
    QLabel* m_horizontalGapLabel = nullptr;
    QComboBox* m_horizontalGapBox = nullptr; // horizontal gap
    QLabel* m_verticalGapLabel = nullptr;
    QComboBox* m_verticalGapBox = nullptr; // vertical gap
    QLabel* m_glyphSizeLabel = nullptr;
    QComboBox* m_glyphSizeBox = nullptr; // glyph size
    QLabel* m_cellsPerRowLabel = nullptr;
    QComboBox* m_cellsPerRowBox = nullptr;      // cells per row
    QCheckBox* m_outlineCheck = nullptr;        // "显示汉字轮廓"
    QGroupBox* m_savePictureGroup = nullptr;    // "保存为图片"
    RadioGroup* m_pictureTypeGroup = nullptr;   // "图片类型"
    RadioGroup* m_resolutionGroup = nullptr;    // "分辨率dpi"
    QPushButton* m_savePictureButton = nullptr; // "保存"
    QPushButton* m_fullScreenButton = nullptr;  // "全屏模式"
    QPushButton* m_batchExportButton = nullptr; // "批量导出"
    QPushButton* m_aboutButton = nullptr;       // "关于"
    QFrame* m_displayPanel = nullptr;           // the display
    ScrollBox* m_displayScroller = nullptr;
    ImageBox* m_displayImage = nullptr;
    QTimer* m_stepTimer = nullptr;  // stroke-by-stroke display, 800 ms
    QTimer* m_queryTimer = nullptr; // deferred query, 500 ms

    // Tab 1's learning aids (MainWindowAids.cpp)
    ElidingLabel* m_factsLabel = nullptr; // pinyin and stroke count of the character shown
    QWidget* m_aidsColumn = nullptr;      // the aids column
    QCheckBox* m_highlightNewStrokeCheck = nullptr; // "突出新笔画"
    ColorSwatch* m_highlightColourSwatch = nullptr;
    QCheckBox* m_strokeNumbersCheck = nullptr; // "笔画序号"
    QCheckBox* m_strokeNamesCheck = nullptr;   // "笔画名称"
    QCheckBox* m_radicalColourCheck = nullptr; // "部首着色"
    ColorSwatch* m_radicalColourSwatch = nullptr;
    // Writing practice: while "练习书写" is checked the cell covers the display.
    QPushButton* m_practiceButton = nullptr;
    PracticeCanvas* m_practiceCanvas = nullptr;
    // The animation's speed, "暂停", "重播" and "显示轮廓", over the display
    AnimationControls* m_animationControls = nullptr;
    // "导出动画" under "保存", its menu holding the animation's size and
    // "循环播放" (MainWindowAnimationExport.cpp); both save commands save the
    // character that characterToSave() picks, or none when it has told the
    // user why.
    QToolButton* m_saveAnimationButton = nullptr;
    QActionGroup* m_animationSizes = nullptr;      // "200" … "800", 400 chosen
    QAction* m_animationLoopAction = nullptr;      // "循环播放", on
    QAction* m_animationSheetLookAction = nullptr; // "用笔顺图的颜色和标注", off
    void createAnimationExportButton();
    void saveAnimation();
    QString characterToSave();
    // What "导出动画" and the batch export's animations are made from: the
    // tab's look and query type, the size and loop of the button's menu and
    // the animation's speed.
    AnimationClipSettings animationClipSettings() const;

    // Tab 2 "拼音字母": three bands, each with its group panel
    QFrame* m_initialsBand = nullptr;
    QFrame* m_initialsPanel = nullptr;
    QFrame* m_finalsBand = nullptr;
    QFrame* m_finalsPanel = nullptr;
    QFrame* m_syllablesBand = nullptr;
    QFrame* m_syllablesPanel = nullptr;
    PinyinChart* m_pinyinChart = nullptr; // labels and buttons of the three groups

    // Tab 3 "汉字字帖"
    QFrame* m_copybookSettingsPanel = nullptr; // settings
    QLabel* m_copybookTextLabel = nullptr;
    QLineEdit* m_copybookTextEdit = nullptr; // the copybook text
    QLabel* m_copybookModelColourLabel = nullptr;
    ColorSwatch* m_copybookModelColourSwatch = nullptr; // model colour
    QLabel* m_copybookTracingColourLabel = nullptr;
    ColorSwatch* m_copybookTracingColourSwatch = nullptr; // tracing colour
    QGroupBox* m_copybookGridGroup = nullptr;             // "装饰边框"
    QComboBox* m_copybookGridStyleList = nullptr;         // grid style
    QComboBox* m_copybookGridLineStyleList = nullptr;     // grid line style
    QLabel* m_copybookGridColourLabel = nullptr;
    ColorSwatch* m_copybookGridColourSwatch = nullptr; // grid colour
    QLabel* m_copybookRowsLabel = nullptr;
    QComboBox* m_copybookRowsBox = nullptr; // rows per character
    QLabel* m_copybookTracingRowsLabel = nullptr;
    QComboBox* m_copybookTracingRowsBox = nullptr;   // tracing rows
    QCheckBox* m_copybookModelFirstCheck = nullptr;  // "首字范"
    QCheckBox* m_copybookPageNumbersCheck = nullptr; // "显示页码"
    QCheckBox* m_pinyinGridCheck = nullptr;          // "拼音格"
    QCheckBox* m_toneSandhiCheck = nullptr;          // "一、不变调", the pinyin of 一 and 不
    QCheckBox* m_classicalReadingCheck = nullptr;    // "古诗文读音"; off: as the text reads
    QCheckBox* m_strokeOrderLineCheck = nullptr;     // "笔顺"
    QCheckBox* m_copybookStrokeNamesCheck = nullptr; // "笔画名称" under the 笔顺 line's cells
    RadioGroup* m_copybookTracingStyleGroup = nullptr; // "描红样式"
    RadioGroup* m_copybookPageTypeGroup = nullptr;     // "版面类型", always disabled
    RadioGroup* m_copybookArrangementGroup = nullptr;  // "排版"
    QGroupBox* m_copybookSaveGroup = nullptr;          // "保存"
    RadioGroup* m_copybookPictureTypeGroup = nullptr;  // "图片类型"
    RadioGroup* m_copybookResolutionGroup = nullptr;   // "分辨率dpi"
    QPushButton* m_copybookSaveButton = nullptr;       // "保存"
    QPushButton* m_copybookPrintButton = nullptr;      // "打印"
    QPushButton* m_copybookPdfButton = nullptr;        // "导出PDF"
    QComboBox* m_contentCombo = nullptr;     // "内容": 单字, 词语, the two worksheets
    QCheckBox* m_answerPageCheck = nullptr;  // "答案页", for the worksheets
    QCheckBox* m_answerRedCheck = nullptr;   // "答案红色", for the answer pages
    QCheckBox* m_wholeBlocksCheck = nullptr; // "字块不跨页", for single characters
    // Greys the options of "内容" that the content chosen has no use for.
    void showContentOptionsApply();
    QPushButton* m_openWordListButton = nullptr; // "打开…"
    QPushButton* m_saveWordListButton = nullptr; // "另存为…"
    QLabel* m_copybookPageCountLabel = nullptr;  // page count
    QLabel* m_copybookPageLabel = nullptr;
    QLineEdit* m_copybookPageEdit = nullptr; // page shown
    UpDown* m_copybookPageUpDown = nullptr;
    QLabel* m_copybookPageSuffixLabel = nullptr;
    QPushButton* m_copybookPreviewButton = nullptr; // "预览", hidden
    QFrame* m_copybookPreviewPanel = nullptr;       // preview
    ScrollBox* m_copybookPreviewScroller = nullptr;
    ImageBox* m_copybookPreviewImage = nullptr;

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
    // Loads the fonts, takes the character tables once read, works out the
    // screen's scale and makes the page folder.
    void FormCreate(std::future<CharTables>& loadingTables);
    void createStrokeTab();
    QList<QWidget*> createStrokeTabSettings();
    void connectStrokeTab();
    QWidget* createStrokeTabAids();
    QLayout* createStrokeTabFactsRow(QWidget* parent);
    void connectStrokeTabAids();
    void readStrokeTabAids(SheetSettings& settings) const;
    void showCharacterFacts(const QString& character);
    void showQueryResult(const QString& character);
    void createPractice();
    void animateCharacter(const QString& character);
    void createAnimationControls();
    void showAnimationControls();
    void startStrokeSteps(const QString& character);
    void fillDisplayWithImage();
    void createQuery();
    void selectOneCharacterAt(int start);
    void pickColour(ColorSwatch* swatch, void (MainWindow::*redraw)());
    void numberBoxChanged();
    void createPinyinTab();
    void createCopybookTab();
    QList<QWidget*> createCopybookTabSettings();
    QWidget* createCopybookTabCommands();
    void createCopybookPageField(QBoxLayout* row);
    void createTab3WordControls(QBoxLayout* row);
    void connectCopybookTab();
    void UpdateCopybookPageCount();
    void DrawCopybookPreview();
    ChineseCopybookSettings copybookSettings() const;
    CopybookPictureFormat copybookPictureFormat() const;
    // The pages first … last of the current text, or every page.
    std::unique_ptr<ChineseCopybookPages> copybookPages(int first, int last) const;
    std::unique_ptr<ChineseCopybookPages> copybookPages() const;
    // With 拼音格 on, a reading in brackets that its character does not have
    // is named in a message and nothing is written; true then.
    bool refusesBracketReading();
    void pickCopybookColour(ColorSwatch* swatch);
    void createLetterTab();
    void connectLetterTab();
    bool letterTextKeyPressed(QEvent* event);
    bool letterTextMousePressed(QEvent* event);
    void alignPinyinBands();
    void layOutPinyinTab();
    void releaseAssets();
    void createTabPages();
    void createHiddenTabs();
    void fitTabsToTheirControls();
    void countCopybookPages();
    // Tabs 2 to 4 with their page counts, unless built before.
    void buildHiddenTabs();
    // The first page of tab 3 or tab 4 into its preview, unless drawn before.
    void drawFirstPreviewOf(QWidget* tab);
    // What the first frame does not show: the hidden tabs, the first pages.
    void finishStartup();

    SharedState m_state;
    std::unique_ptr<StrokeQuery> m_query;
    bool m_copybookCounted = false; // a page count has been worked out since start-up
    // The copybook tabs' first pages, not drawn before the first frame.
    bool m_copybookPreviewPending = true;
    bool m_letterPreviewPending = true;
    bool m_firstFramePainted = false;
    bool m_hiddenTabsBuilt = false;
    FullScreenWindow* m_fullScreenWindow = nullptr;
    BatchExportDialog* m_batchExportDialog = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
};
