// SPDX-License-Identifier: MIT
#pragma once

#include "app/CopybookTab.h"

class ColorSwatch;
class ImageBox;
class QCheckBox;
class QComboBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RadioGroup;
class ScrollBox;
class UpDown;
struct CopybookPictureFormat;
struct LetterPageSettings;
struct SharedState;

// Tab 4 "字母/数字字帖": the letter and digit copybook's text and settings,
// placed as designed, over the preview of one page, with saving, printing
// and the PDF. Letters and digits each keep their own text.
//
// LetterCopybookTab.cpp builds the controls; LetterCopybookTabPages.cpp
// handles their events, counts and previews the pages and writes them.
class LetterCopybookTab : public CopybookTab {
    Q_OBJECT
public:
    // An empty page of `tabs`, its caption on the tab bar.
    LetterCopybookTab(SharedState& shared, QTabWidget* tabs);
    ~LetterCopybookTab() override;
    // The tab's controls, made once, before anything else of the tab is used.
    void createControls();

    // The page the preview shows, from 1.
    int pageShown() const { return m_pageShown; }
    // The letters and the digits last typed; empty until typed or shown.
    QString letterText() const { return m_letterText; }
    QString digitText() const { return m_digitText; }

    // The tab has come to the front: the letters it shows count as typed
    // when none were before, the first page is drawn if it is still to be,
    // and the preview is centred.
    void opened();
    // The page count of the text into the page count label and the page
    // field's range; the field goes back to page 1.
    void countPages();

    LetterPageSettings pageSettings() const;
    CopybookPictureFormat pictureFormat() const;

public Q_SLOTS:
    void preview() override; // the page shown into the preview
    void savePages();        // "保存": every page as a picture
    void printPages();       // "打印"
    void exportPdf();        // "导出PDF": every page in one PDF
    void textChanged();
    void pageChanged();
    void rowsChanged();
    void kindChanged();

private:
    void connectControls();
    bool textKeyPressed(QEvent* event);
    bool textMousePressed(QEvent* event);

    SharedState& m_shared;
    QString m_letterText;
    QString m_digitText;
    int m_pageShown = 1;
    bool m_counted = false; // a page count has been worked out

    // Controls; each keeps its design name as its objectName.
    QFrame* m_letterSettingsPanel = nullptr;
    QLineEdit* m_letterTextEdit = nullptr;            // the letters or digits to practise
    RadioGroup* m_letterKindGroup = nullptr;          // "字帖类型"
    ColorSwatch* m_letterModelColourSwatch = nullptr; // model colour, also of the page number
    ColorSwatch* m_letterTracingColourSwatch = nullptr;
    ColorSwatch* m_letterGridColourSwatch = nullptr;
    QComboBox* m_letterRowsBox = nullptr;            // rows per character
    QComboBox* m_letterTracingRowsBox = nullptr;     // tracing rows per character
    QCheckBox* m_letterModelFirstCheck = nullptr;    // "首字范"
    QCheckBox* m_letterPageNumbersCheck = nullptr;   // "显示页码"
    RadioGroup* m_letterTracingStyleGroup = nullptr; // "描红样式"
    QLabel* m_letterPageCountLabel = nullptr;        // page count
    QLineEdit* m_letterPageEdit = nullptr;           // page shown
    UpDown* m_letterPageUpDown = nullptr;
    QPushButton* m_letterPrintButton = nullptr;     // "打印"
    QGroupBox* m_letterSaveGroup = nullptr;         // "保存"
    RadioGroup* m_letterPictureTypeGroup = nullptr; // "图片类型"
    RadioGroup* m_letterResolutionGroup = nullptr;  // "分辨率dpi"
    QPushButton* m_letterSaveButton = nullptr;      // "保存"
    QPushButton* m_letterPdfButton = nullptr;       // "导出PDF"
    QPushButton* m_letterPreviewButton = nullptr;   // the hidden preview command
};
