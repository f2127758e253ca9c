// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/PdfPageEngine.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class QIODevice;

// A4 exactly, 210 × 297 mm, in points.
inline constexpr QSizeF PdfA4Points(210 / 25.4 * 72, 297 / 25.4 * 72);

// `data` in zlib form for a FlateDecode stream.
std::string pdfDeflate(std::string_view data);

// A page ready for the file: its content and its forms already compressed
// (pages are compressed on several threads), each form with the digest the
// file knows it by, so the writer only writes.
struct PdfCompressedPage {
    std::string deflatedContent;
    std::vector<PdfForm> forms;
    std::vector<std::string> formDigests;   // of forms[i]
    std::vector<std::string> deflatedForms; // forms[i]'s outline compressed, or empty
    std::vector<PdfTextRun> text;           // the page's text, in reading order
};

// Compresses the page's content, and each form for which `compressForm`
// (given the form's digest) says yes: a form already compressed for an
// earlier page need not be again. The writer compresses a form that came
// without its compressed outline and is new to the file.
PdfCompressedPage
compressedPdfPage(PdfPageContent page,
                  const std::function<bool(const std::string& digest)>& compressForm = {});

// Writes a PDF of pages of one size page by page to `out`: the header
// first, each page's objects as it comes, then the page tree, the document
// information, the cross-reference table and the trailer. A form drawn on
// several pages is written once.
//
// A page's text is laid in invisible text (render mode 3) under its drawing,
// in its own content stream, in fonts of the file's own with glyphs that draw
// nothing and a map to Unicode: no font file is embedded, and viewers and
// pdftotext read the characters. The file's characters share fonts of up to
// 254 characters each (a simple font's one-byte codes less the space),
// numbered as the pages bring them and written at the end.
class PdfFileWriter {
public:
    PdfFileWriter(QIODevice& out, QSizeF sheetPoints);

    bool addPage(const PdfCompressedPage& page);
    // Ends the file, its document information dated now; false when some write failed.
    bool finish(const QString& title, const QString& creator);

private:
    int startObject();
    void write(std::string_view bytes);
    void writeStream(int object, std::string_view dictionary, std::string_view deflated);
    std::string textContent(const std::vector<PdfTextRun>& text, std::vector<int>& fonts);
    // Object `number` appended to `tail`, the part written last, and its
    // offset recorded.
    void appendObject(std::string& tail, int number, std::string_view body);
    void appendFontObjects(std::string& tail);

    QIODevice& m_out;
    QSizeF m_sheetPoints;
    bool m_failed = false;
    long long m_written = 0;
    std::vector<long long> m_offsets; // of object n at n - 1
    std::vector<int> m_pageObjects;
    std::unordered_map<std::string, int> m_formObjects; // by their content's digest
    std::string m_buffer;
    // The text layer's fonts: each font's characters by code (from 1, the
    // space's code left out), and each character's font and code.
    struct TextFont {
        int object = 0;
        std::u32string characters;
    };
    std::vector<TextFont> m_fonts;
    int m_sharedTextObjects = 0; // the first of the three objects the fonts share
    std::unordered_map<char32_t, std::pair<int, unsigned char>> m_codes;
};
