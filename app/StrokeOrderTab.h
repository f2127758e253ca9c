// SPDX-License-Identifier: MIT
#pragma once

#include "app/StrokeLookControls.h"
#include "ui/StrokeDisplayState.h"
#include "windows/FullScreenLink.h"

#include <QWidget>
#include <memory>

class AboutDialog;
class AnimationControls;
class AnimationExportButton;
class BatchExportDialog;
class FullScreenWindow;
class ImageBox;
class PracticeCanvas;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class RadioGroup;
class ScrollBox;
class StrokeQuery;
struct AnimationClipSettings;
struct AnimationPieceSource;
struct PictureRequest;
struct SharedState;

// Tab 1 "学汉字笔顺": the stroke-order query and its settings over the
// display, which shows the welcome motto, a sheet, an animation, the strokes
// one by one or the writing practice. It owns the display state that the
// full-screen window, opened from here, works on too (FullScreenLink).
//
// StrokeOrderTab.cpp builds the controls; StrokeOrderQuery.cpp runs the query
// and the moving displays; StrokeOrderPictures.cpp draws and saves the sheet
// and the animation files.
class StrokeOrderTab : public QWidget, public FullScreenLink {
    Q_OBJECT
public:
    // An empty page of `tabs`, its caption on the tab bar.
    StrokeOrderTab(SharedState& shared, QTabWidget* tabs);
    ~StrokeOrderTab() override;
    // The tab's controls, made once, before anything else of the tab is used.
    void createControls();

    // What the full-screen window takes from this tab.
    StrokeDisplayState& displayState() override { return m_display; }
    MovingDisplayFonts displayFonts() const override;
    SheetSettings look() const override { return sheetSettings(); }
    bool supports(const QString& ch) const override;
    QString directions(const QString& ch) const override;

    // The windows that "全屏模式", "批量导出" and "关于" open.
    void setFullScreenWindow(FullScreenWindow* window) { m_fullScreenWindow = window; }
    void setBatchExportDialog(BatchExportDialog* dialog) { m_batchExportDialog = dialog; }
    void setAboutDialog(AboutDialog* dialog) { m_aboutDialog = dialog; }

    // Stroke count of `str` in the sheet stroke font at em size `fsize`, and
    // the offsets that centre it in a cell; 0 once the fonts are released.
    int countStrokes(const QString& str, int fsize, int& zx, int& zy) const;
    // The welcome motto in the display, which it then fills.
    void showWelcomeMotto();
    // The display laid out again for a new size: the motto, or the query anew.
    void redrawForSize();
    // The program is closing: queries do nothing from now on, the timers and
    // any animation (this tab's and the full-screen window's) stop.
    void stopForClosing();
    // Whether a wheel turn over `widget` scrolls the sheet, as in any scroll area.
    bool scrollsWithWheel(const QWidget* widget) const;

    // The stroke-order sheet of one supported character in the display.
    void showStrokeSheet(const QString& str);
    // Writes the stroke-order picture of `str` to `Fdir` with this tab's
    // settings; tells the user and returns false when it cannot.
    bool saveStrokeSheetPicture(const QString& str, const QString& Fdir);
    // The look and picture settings as they stand now.
    SheetSettings sheetSettings() const;
    PictureRequest pictureRequest() const;
    // What "导出动画" and the batch export's animations are made from: the
    // tab's look and query type, the size and loop of the button's menu and
    // the animation's speed.
    AnimationClipSettings animationClipSettings() const;

public Q_SLOTS:
    void runQuery();              // "查笔顺", Enter and every setting
    void showPreviousCharacter(); // "上一个"
    void showNextCharacter();     // "下一个"
    void showNextStrokeStep();    // the next frame of the stroke-by-stroke display
    void runDeferredQuery();      // the deferred query
    void saveSheetPicture();      // "保存"
    void saveAnimation();         // "导出动画"
    void openFullScreen();        // "全屏模式"
    void openBatchExport();       // "批量导出"
    void openAbout();             // "关于"

private:
    QList<QWidget*> createSettingsGroups();
    void createAnimationExportButton();
    void createAnimationControls();
    void createPractice();
    void connectControls();
    void showAnimationControls();
    void showQueryResult(const QString& character);
    void showCharacterFacts(const QString& character);
    void animateCharacter(const QString& character);
    void startStrokeSteps(const QString& character);
    void fillDisplayWithImage();
    void selectOneCharacterAt(int start);
    void numberBoxChanged();
    void pickColour(ColorSwatch* swatch);
    // The character the save commands save, or none when it has told the user why.
    QString characterToSave();
    // The animation font's pieces and their directions from the loaded assets.
    AnimationPieceSource animationPieceSource() const;

    SharedState& m_shared;
    StrokeDisplayState m_display;
    std::unique_ptr<StrokeQuery> m_query;

    // Controls; each keeps its design name as its objectName.
    QFrame* m_settingsPanel = nullptr; // the query and its settings
    QLineEdit* m_queryEdit = nullptr;
    QPushButton* m_queryButton = nullptr;       // "查笔顺"
    QPushButton* m_previousButton = nullptr;    // "上一个"
    QPushButton* m_nextButton = nullptr;        // "下一个"
    RadioGroup* m_queryTypeGroup = nullptr;     // "查询类型"
    QPushButton* m_fullScreenButton = nullptr;  // "全屏模式"
    QPushButton* m_batchExportButton = nullptr; // "批量导出"
    QPushButton* m_aboutButton = nullptr;       // "关于"
    StrokeLookControls m_look;                  // split mode, colours, sizes, grid, aids
    QGroupBox* m_savePictureGroup = nullptr;    // "保存为图片"
    RadioGroup* m_pictureTypeGroup = nullptr;   // "图片类型"
    RadioGroup* m_resolutionGroup = nullptr;    // "分辨率dpi"
    QPushButton* m_savePictureButton = nullptr; // "保存"
    AnimationExportButton* m_saveAnimationButton = nullptr; // "导出动画" under "保存"
    QFrame* m_displayPanel = nullptr;
    ScrollBox* m_displayScroller = nullptr;
    ImageBox* m_displayImage = nullptr;
    // The animation's speed, "暂停", "重播" and "显示轮廓", over the display.
    AnimationControls* m_animationControls = nullptr;
    // Writing practice: while "练习书写" is checked the cell covers the display.
    QPushButton* m_practiceButton = nullptr;
    PracticeCanvas* m_practiceCanvas = nullptr;
    QTimer* m_stepTimer = nullptr;  // stroke-by-stroke display, 800 ms
    QTimer* m_queryTimer = nullptr; // deferred query, 500 ms

    FullScreenWindow* m_fullScreenWindow = nullptr;
    BatchExportDialog* m_batchExportDialog = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
};
