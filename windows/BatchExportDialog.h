// SPDX-License-Identifier: MIT
#pragma once

#include "output/StrokeExport.h"
#include "output/StrokePicture.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class RadioGroup;

// What the batch export takes from the main window while it is open.
struct BatchExportSource {
    const GlyphSource* glyphs = nullptr;
    // The typed characters are written when supported; "全部汉字（6763个）"
    // writes the GB 2312 list.
    ExportCharacterLists characters;
    // Tab 1's look, picture type and resolution as they stand.
    std::function<PictureRequest()> pictureRequest;
    // The folder chosen last anywhere in the program; "浏览" starts there and updates it.
    QString* lastChosenFolder = nullptr;
    // "导出动画"'s settings as they stand on tab 1, and where the animation's
    // pieces come from; without the settings only pictures are offered.
    std::function<AnimationClipSettings()> animationSettings;
    AnimationPieceSource animationPieces;
};

// The batch export dialog "批量导出汉字笔顺": one stroke-order picture (or,
// by "文件类型", one animation file as "导出动画" writes it) per character of
// a typed list, or of all supported characters, written into a chosen
// folder with the main window's settings. Created once and kept, so
// its contents survive between openings.
class BatchExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit BatchExportDialog(QWidget* parent = nullptr);

    // The main window hands over what an export needs before it opens the
    // dialog, and takes it back after.
    void setSource(BatchExportSource source) { m_source = std::move(source); }

    bool exporting() const { return m_exporting; }

private:
    QRadioButton* m_typedCharactersButton = nullptr; // "自定义汉字"
    QRadioButton* m_allCharactersButton = nullptr;   // "全部汉字（6763个）"
    QPlainTextEdit* m_charactersEdit = nullptr;
    QLabel* m_folderLabel = nullptr;       // "保存目录："
    QLineEdit* m_folderEdit = nullptr;     // the folder, ending in a separator
    QPushButton* m_browseButton = nullptr; // "浏览"
    RadioGroup* m_fileNameGroup = nullptr; // "图片文件名"
    QLabel* m_hintLabel = nullptr;         // the standing hint, while idle
    QProgressBar* m_progressBar = nullptr; // in the hint's place while exporting
    QLabel* m_fileTypeLabel = nullptr;     // "文件类型："
    QComboBox* m_fileTypeList = nullptr;   // "图片", "GIF动画", "APNG动画", "SVG动画"
    QPushButton* m_exportButton = nullptr; // "导出"
    QPushButton* m_stopButton = nullptr;   // "停止"

public Q_SLOTS:
    void chooseFolder();        // choose the folder
    void startExport();         // export
    void stopExport();          // stop
    void sourceChoiceChanged(); // m_typedCharactersButton or m_allCharactersButton

protected:
    // While exporting, closing the dialog stops the export instead.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setExporting(bool exporting);
    QStringList charactersToExport() const;

    BatchExportSource m_source;
    bool m_exporting = false;
    bool m_stopRequested = false;
};
