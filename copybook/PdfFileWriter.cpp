// SPDX-License-Identifier: MIT
#include "copybook/PdfFileWriter.h"

#include "copybook/PdfNumbers.h"
#include "output/ThreadCompressor.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>
#include <cstdio>

namespace {

// Measured on 30 copybook pages on one core: level 6 writes 329 kB in about
// 70 ms, level 1 365 kB in about 58 ms and level 9 324 kB in about 109 ms.
// Drawing dominates by then; 6 buys a tenth of the size for little time.
constexpr int CompressionLevel = 6;

// The objects written first; pages and forms follow.
constexpr int CatalogObject = 1;
constexpr int PageTreeObject = 2;
constexpr int InformationObject = 3;

// A text string in UTF-16BE with its byte order mark, in hex.
std::string textString(const QString& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        for (int shift = 12; shift >= 0; shift -= 4)
            out += Hex[(unit >> shift) & 0xF];
    }
    out += '>';
    return out;
}

// What the file keeps of a form it has written: its outline's digest, a
// few bytes, not the outline, so memory grows with the number of distinct
// outlines only, however long each is.
std::string formDigest(const std::string& content) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(content.data(), qsizetype(content.size())), QCryptographicHash::Sha1);
    return std::string(digest.constData(), std::size_t(digest.size()));
}

void appendReference(std::string& out, int object) {
    appendNumber(out, object);
    out += " 0 R";
}

} // namespace

std::string pdfDeflate(std::string_view data) {
    libdeflate_compressor* compressor = threadCompressor<CompressionLevel>();
    std::string out(libdeflate_zlib_compress_bound(compressor, data.size()), '\0');
    out.resize(
        libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size()));
    return out;
}

PdfCompressedPage compressedPdfPage(PdfPageContent page,
                                    const std::function<bool(const std::string&)>& compressForm) {
    PdfCompressedPage compressed{pdfDeflate(page.content), std::move(page.forms), {}, {}};
    for (const PdfForm& form : compressed.forms) {
        std::string digest = formDigest(form.content);
        compressed.deflatedForms.push_back(
            !compressForm || compressForm(digest) ? pdfDeflate(form.content) : std::string());
        compressed.formDigests.push_back(std::move(digest));
    }
    return compressed;
}

PdfFileWriter::PdfFileWriter(QIODevice& out, QSizeF sheetPoints)
    : m_out(out), m_sheetPoints(sheetPoints), m_offsets(InformationObject, 0) {
    // The second line's high bytes mark the file as binary.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void PdfFileWriter::write(std::string_view bytes) {
    if (m_failed)
        return;
    m_failed = m_out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size());
    m_written += qint64(bytes.size());
}

int PdfFileWriter::startObject() {
    m_offsets.push_back(0);
    return int(m_offsets.size());
}

void PdfFileWriter::writeStream(int object, std::string_view dictionary,
                                std::string_view deflated) {
    m_offsets[object - 1] = m_written;
    m_buffer.clear();
    appendNumber(m_buffer, object);
    m_buffer += " 0 obj\n<<";
    m_buffer += dictionary;
    m_buffer += " /Filter /FlateDecode /Length ";
    appendNumber(m_buffer, long(deflated.size()));
    m_buffer += " >>\nstream\n";
    write(m_buffer);
    write(deflated);
    write("\nendstream\nendobj\n");
}

bool PdfFileWriter::addPage(const PdfCompressedPage& page) {
    std::string resources;
    for (std::size_t i = 0; i < page.forms.size(); ++i) {
        const PdfForm& form = page.forms[i];
        const bool digested = i < page.formDigests.size();
        const bool prepared = i < page.deflatedForms.size() && !page.deflatedForms[i].empty();
        auto [found, isNew] =
            m_formObjects.try_emplace(digested ? page.formDigests[i] : formDigest(form.content), 0);
        if (isNew) {
            found->second = startObject();
            std::string dictionary = " /Type /XObject /Subtype /Form /BBox [";
            for (const int edge : {form.left, form.top, form.right, form.bottom}) {
                appendNumber(dictionary, edge);
                dictionary += ' ';
            }
            dictionary += ']';
            writeStream(found->second, dictionary,
                        prepared ? page.deflatedForms[i] : pdfDeflate(form.content));
        }
        resources += " /X";
        appendNumber(resources, long(i));
        resources += ' ';
        appendReference(resources, found->second);
    }
    const int contentObject = startObject();
    writeStream(contentObject, "", page.deflatedContent);

    const int pageObject = startObject();
    m_pageObjects.push_back(pageObject);
    m_offsets[pageObject - 1] = m_written;
    m_buffer.clear();
    appendNumber(m_buffer, pageObject);
    m_buffer += " 0 obj\n<< /Type /Page /Parent ";
    appendReference(m_buffer, PageTreeObject);
    m_buffer += " /MediaBox [0 0 ";
    appendDecimal(m_buffer, m_sheetPoints.width());
    m_buffer += ' ';
    appendDecimal(m_buffer, m_sheetPoints.height());
    m_buffer += "] /Resources << /XObject <<";
    m_buffer += resources;
    m_buffer += " >> >> /Contents ";
    appendReference(m_buffer, contentObject);
    m_buffer += " >>\nendobj\n";
    write(m_buffer);
    return !m_failed;
}

bool PdfFileWriter::finish(const QString& title, const QString& creator) {
    std::string tail;
    const auto object = [&](int number, const std::string& body) {
        m_offsets[number - 1] = m_written + qint64(tail.size());
        appendNumber(tail, number);
        tail += " 0 obj\n";
        tail += body;
        tail += "\nendobj\n";
    };
    std::string kids;
    for (const int page : m_pageObjects) {
        appendReference(kids, page);
        kids += ' ';
    }
    std::string count;
    appendNumber(count, long(m_pageObjects.size()));
    object(CatalogObject, "<< /Type /Catalog /Pages 2 0 R >>");
    object(PageTreeObject, "<< /Type /Pages /Kids [" + kids + "] /Count " + count + " >>");
    const std::string now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
    object(InformationObject, "<< /Title " + textString(title) + " /Creator " +
                                  textString(creator) + " /CreationDate (D:" + now + "Z) >>");

    const long long tableAt = m_written + qint64(tail.size());
    const long size = long(m_offsets.size()) + 1;
    tail += "xref\n0 ";
    appendNumber(tail, size);
    tail += "\n0000000000 65535 f \n";
    for (const long long offset : m_offsets) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", offset);
        tail.append(entry, 20);
    }
    tail += "trailer\n<< /Size ";
    appendNumber(tail, size);
    tail += " /Root 1 0 R /Info 3 0 R >>\nstartxref\n";
    appendNumber(tail, long(tableAt));
    tail += "\n%%EOF\n";
    write(tail);
    return !m_failed;
}
