// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/PdfPageEngine.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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

    QIODevice& m_out;
    QSizeF m_sheetPoints;
    bool m_failed = false;
    long long m_written = 0;
    std::vector<long long> m_offsets; // of object n at n - 1
    std::vector<int> m_pageObjects;
    std::unordered_map<std::string, int> m_formObjects; // by their content's digest
    std::string m_buffer;
};
