// SPDX-License-Identifier: MIT
#pragma once

#include "app/CopybookTab.h"

#include <memory>

class ChineseCopybookPages;
class ColorSwatch;
class ImageBox;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RadioGroup;
class ScrollBox;
class UpDown;
struct ChineseCopybookSettings;
struct CopybookPictureFormat;
struct SharedState;

// Tab 3 "汉字字帖": the Chinese copybook's text and settings over the preview
// of one A4 page, with the page count and the page field, saving, printing,
// the PDF and the word list's files.
//
// ChineseCopybookTab.cpp builds the controls; ChineseCopybookTabPages.cpp
// reads them into the settings, counts and previews the pages and writes them.
class ChineseCopybookTab : public CopybookTab {
    Q_OBJECT
public:
    // An empty page of `tabs`, its caption on the tab bar.
    ChineseCopybookTab(SharedState& shared, QTabWidget* tabs);
    // The tab's controls, made once, before anything else of the tab is used.
    void createControls();

    // The page the preview shows, from 1.
    int pageShown() const { return m_currentPage; }
    // The page count of the text into the page count label and the page
    // field's range; the field goes back to page 1.
    void countPages();

    ChineseCopybookSettings settings() const;
    CopybookPictureFormat pictureFormat() const;

public Q_SLOTS:
    void textChanged();
    void pageChanged();
    void arrangementChanged();
    void pickModelColour();
    void pickGridColour();
    void pickTracingColour();
    void preview() override; // the hidden "预览" command
    void savePages();        // "保存": every page as a picture
    void printPages();       // "打印"
    void exportPdf();        // "导出PDF": every page in one PDF
    void openWordList();     // "打开…": a word list into the text box
    void saveWordList();     // "另存为…": the text box into a file

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> createSettingsGroups();
    QWidget* createCommands();
    void createPageField(QBoxLayout* row);
    void createWordControls(QBoxLayout* row);
    void connectControls();
    // Greys the options of "内容" that the content chosen has no use for.
    void showContentOptionsApply();
    void drawPreview();
    // The pages first … last of the current text, or every page.
    std::unique_ptr<ChineseCopybookPages> makePages(int first, int last) const;
    std::unique_ptr<ChineseCopybookPages> makePages() const;
    // With 拼音格 on, a reading in brackets that its character does not have
    // is named in a message and nothing is written; true then.
    bool refusesBracketReading();
    void pickColour(ColorSwatch* swatch);

    SharedState& m_shared;
    int m_currentPage = 1;  // the page the preview shows
    bool m_counted = false; // a page count has been worked out since start-up

    // Controls; each keeps its design name as its objectName.
    QFrame* m_copybookSettingsPanel = nullptr;
    QLineEdit* m_copybookTextEdit = nullptr; // the copybook text
    ColorSwatch* m_copybookModelColourSwatch = nullptr;
    ColorSwatch* m_copybookTracingColourSwatch = nullptr;
    QGroupBox* m_copybookGridGroup = nullptr;         // "装饰边框"
    QComboBox* m_copybookGridStyleList = nullptr;     // grid style
    QComboBox* m_copybookGridLineStyleList = nullptr; // grid line style
    ColorSwatch* m_copybookGridColourSwatch = nullptr;
    QComboBox* m_copybookRowsBox = nullptr;          // rows per character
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
    QComboBox* m_contentCombo = nullptr;         // "内容": 单字, 词语, the two worksheets
    QCheckBox* m_answerPageCheck = nullptr;      // "答案页", for the worksheets
    QCheckBox* m_answerRedCheck = nullptr;       // "答案红色", for the answer pages
    QCheckBox* m_wholeBlocksCheck = nullptr;     // "字块不跨页", for single characters
    QPushButton* m_openWordListButton = nullptr; // "打开…"
    QPushButton* m_saveWordListButton = nullptr; // "另存为…"
    QLabel* m_copybookPageCountLabel = nullptr;  // page count
    QLineEdit* m_copybookPageEdit = nullptr;     // page shown
    UpDown* m_copybookPageUpDown = nullptr;
    QPushButton* m_copybookPreviewButton = nullptr; // "预览", hidden
};
