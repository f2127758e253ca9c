// SPDX-License-Identifier: MIT
#include "copybook/PdfFileWriter.h"

#include "copybook/PdfNumbers.h"
#include "output/ThreadCompressor.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Measured on the streams of 1,000 characters with every option (8.6 MB at
// level 6) on one core: level 5 writes 0.1 % more in 14 % less time than 6,
// level 3 0.8 % more in 30 % less but a letter copybook's streams 11 % more,
// level 1 5 % more in half the time. 5 gives up next to nothing anywhere.
constexpr int CompressionLevel = 5;

// The objects written first; pages and forms follow.
constexpr int CatalogObject = 1;
constexpr int PageTreeObject = 2;
constexpr int InformationObject = 3;

constexpr int FirstTextCode = 1;
constexpr int LastTextCode = 255;
constexpr int TextSpaceCode = 32;
constexpr int CodesPerFont = LastTextCode - FirstTextCode; // less the space's
// The glyph's advance, in thousandths of the em, and how far the em reaches
// above and below the baseline. Half an em wide, the glyph reads to poppler
// as a letter of its own size: it judges a Type 3 font's size by a letter's
// width, taking half an em for the usual one.
constexpr int TextAdvance = 500;
constexpr double TextAscent = 0.8, TextDescent = 0.2;

// `code` as two hexadecimal digits.
void appendHexByte(std::string& out, unsigned code) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += Hex[(code >> 4) & 0xF];
    out += Hex[code & 0xF];
}

// A UTF-16 code unit as four hexadecimal digits, most significant first.
void appendHexUnit(std::string& out, unsigned unit) {
    appendHexByte(out, unit >> 8);
    appendHexByte(out, unit & 0xFF);
}

// `character` in UTF-16BE hexadecimal, as a ToUnicode map gives it.
void appendUtf16(std::string& out, char32_t character) {
    if (character >= 0x10000) {
        const unsigned offset = unsigned(character) - 0x10000;
        appendHexUnit(out, 0xD800 + (offset >> 10));
        appendHexUnit(out, 0xDC00 + (offset & 0x3FF));
    } else {
        appendHexUnit(out, unsigned(character));
    }
}

// The code of a font's character `index` (from 0): from 1 on, past the space's.
unsigned char textCode(std::size_t index) {
    const int code = FirstTextCode + int(index);
    return (unsigned char)(code < TextSpaceCode ? code : code + 1);
}

// The map from a font's codes to its characters.
std::string toUnicodeMap(const std::u32string& characters) {
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
    // At most a hundred entries a block.
    for (std::size_t first = 0; first < characters.size(); first += 100) {
        const std::size_t end = std::min(characters.size(), first + 100);
        appendNumber(map, long(end - first));
        map += " beginbfchar\n";
        for (std::size_t i = first; i < end; ++i) {
            map += '<';
            appendHexByte(map, textCode(i));
            map += "> <";
            appendUtf16(map, characters[i]);
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

// A text string in UTF-16BE with its byte order mark, in hex.
std::string textString(const QString& text) {
    std::string out = "<FEFF";
    for (const QChar c : text)
        appendHexUnit(out, c.unicode());
    out += '>';
    return out;
}

// What the file keeps of a form it has written: the digest of its outline
// and its box, a few bytes, not the outline, so memory grows with the number
// of distinct outlines only, however long each is.
std::string formDigest(const PdfForm& form) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(form.content.data(), qsizetype(form.content.size())));
    const int box[] = {form.left, form.top, form.right, form.bottom};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(box), qsizetype(sizeof box)));
    const QByteArray digest = hash.result();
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
    PdfCompressedPage compressed{
        pdfDeflate(page.content), std::move(page.forms), {}, {}, std::move(page.text)};
    for (const PdfForm& form : compressed.forms) {
        std::string digest = formDigest(form);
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
            m_formObjects.try_emplace(digested ? page.formDigests[i] : formDigest(form), 0);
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
    std::vector<int> fonts;
    int textObject = 0;
    if (!page.text.empty()) {
        const std::string text = textContent(page.text, fonts);
        textObject = startObject();
        writeStream(textObject, "", pdfDeflate(text));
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
    m_buffer += " >>";
    if (!fonts.empty()) {
        m_buffer += " /Font <<";
        for (const int font : fonts) {
            m_buffer += " /T";
            appendNumber(m_buffer, long(font));
            m_buffer += ' ';
            appendReference(m_buffer, m_fonts[std::size_t(font)].object);
        }
        m_buffer += " >>";
    }
    m_buffer += " >> /Contents ";
    if (textObject) {
        // The text first, in the sheet's own space; the drawing over it.
        m_buffer += '[';
        appendReference(m_buffer, textObject);
        m_buffer += ' ';
        appendReference(m_buffer, contentObject);
        m_buffer += ']';
    } else {
        appendReference(m_buffer, contentObject);
    }
    m_buffer += " >>\nendobj\n";
    write(m_buffer);
    return !m_failed;
}

std::string PdfFileWriter::textContent(const std::vector<PdfTextRun>& text,
                                       std::vector<int>& fonts) {
    std::string out = "q BT 3 Tr\n";
    int currentFont = -1;
    for (const PdfTextRun& run : text) {
        // The em reaching from the box's top to its foot, the characters
        // spread evenly across.
        const double em = run.height / (TextAscent + TextDescent);
        appendDecimal(out, run.width / double(run.text.size()) * 1000 / TextAdvance);
        out += " 0 0 ";
        appendDecimal(out, em);
        out += ' ';
        appendDecimal(out, run.left);
        out += ' ';
        appendDecimal(out, m_sheetPoints.height() - run.top - em * TextAscent);
        out += " Tm\n";
        bool open = false;
        for (const char32_t character : run.text) {
            auto [found, isNew] = m_codes.try_emplace(character, 0, 0);
            if (isNew) {
                if (m_fonts.empty()) {
                    m_sharedTextObjects = startObject();
                    startObject();
                    startObject();
                    startObject();
                }
                if (m_fonts.empty() || m_fonts.back().characters.size() >= CodesPerFont)
                    m_fonts.push_back({startObject(), {}});
                TextFont& font = m_fonts.back();
                found->second = {int(m_fonts.size()) - 1, textCode(font.characters.size())};
                font.characters += character;
            }
            const auto [font, code] = found->second;
            if (font != currentFont) {
                if (open)
                    out += "> Tj\n";
                open = false;
                out += "/T";
                appendNumber(out, long(font));
                out += " 1 Tf\n";
                currentFont = font;
                if (std::find(fonts.begin(), fonts.end(), font) == fonts.end())
                    fonts.push_back(font);
            }
            if (!open)
                out += '<';
            open = true;
            appendHexByte(out, code);
        }
        if (open)
            out += "> Tj\n";
    }
    out += "ET Q\n";
    return out;
}

void PdfFileWriter::appendObject(std::string& tail, int number, std::string_view body) {
    m_offsets[number - 1] = m_written + qint64(tail.size());
    appendNumber(tail, number);
    tail += " 0 obj\n";
    tail += body;
    tail += "\nendobj\n";
}

void PdfFileWriter::appendFontObjects(std::string& tail) {
    if (m_fonts.empty())
        return;
    const auto object = [&](int number, std::string_view body) {
        appendObject(tail, number, body);
    };
    // What the fonts share: the one glyph, which sets its width and draws
    // nothing; the encoding naming it for every code; every code's width;
    // the em's reach above and below the baseline.
    const int EmptyGlyphObject = m_sharedTextObjects;
    const int TextEncodingObject = m_sharedTextObjects + 1;
    const int TextWidthsObject = m_sharedTextObjects + 2;
    const int TextDescriptorObject = m_sharedTextObjects + 3;
    std::string glyph = std::to_string(TextAdvance) + " 0 d0\n";
    object(EmptyGlyphObject,
           "<< /Length " + std::to_string(glyph.size()) + " >>\nstream\n" + glyph + "endstream");
    std::string names = "<< /Type /Encoding /Differences [1";
    std::string widths = "[";
    for (int code = FirstTextCode; code <= LastTextCode; ++code) {
        names += " /g";
        if (code > FirstTextCode)
            widths += ' ';
        appendNumber(widths, TextAdvance);
    }
    object(TextEncodingObject, names + "] >>");
    object(TextWidthsObject, widths + "]");
    const std::string ascent = std::to_string(std::lround(TextAscent * 1000));
    const std::string descent = std::to_string(-std::lround(TextDescent * 1000));
    const std::string box =
        "[0 " + descent + ' ' + std::to_string(TextAdvance) + ' ' + ascent + ']';
    object(TextDescriptorObject, "<< /Type /FontDescriptor /FontName /MomiaoText /Flags 4 "
                                 "/FontBBox " +
                                     box + " /ItalicAngle 0 /Ascent " + ascent + " /Descent " +
                                     descent + " /CapHeight " + ascent + " /StemV 0 >>");
    for (const TextFont& font : m_fonts) {
        const int map = startObject();
        const std::string deflatedMap = pdfDeflate(toUnicodeMap(font.characters));
        std::string dictionary = "<< /Type /Font /Subtype /Type3 /FontBBox " + box +
                                 " /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << /g ";
        appendReference(dictionary, EmptyGlyphObject);
        dictionary += " >> /Encoding ";
        appendReference(dictionary, TextEncodingObject);
        dictionary += " /FirstChar 1 /LastChar 255 /Widths ";
        appendReference(dictionary, TextWidthsObject);
        dictionary += " /FontDescriptor ";
        appendReference(dictionary, TextDescriptorObject);
        dictionary += " /ToUnicode ";
        appendReference(dictionary, map);
        dictionary += " /Resources << >> >>";
        object(font.object, dictionary);
        std::string stream = "<< /Filter /FlateDecode /Length ";
        appendNumber(stream, long(deflatedMap.size()));
        stream += " >>\nstream\n";
        stream += deflatedMap;
        stream += "\nendstream";
        object(map, stream);
    }
}

bool PdfFileWriter::finish(const QString& title, const QString& creator) {
    std::string tail;
    appendFontObjects(tail);
    const auto object = [&](int number, std::string_view body) {
        appendObject(tail, number, body);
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
