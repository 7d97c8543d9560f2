#include "printing/rapport/FluxHexaQpdf.h"

// Smart pointers of qpdf as std::shared_ptr only.
#define POINTERHOLDER_TRANSITION 4
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace vx {

namespace {

std::string Hexa(const unsigned char* AOctets, std::size_t ATaille) {
    static const char kChiffres[] = "0123456789ABCDEF";
    std::string texte;
    texte.reserve(ATaille * 2 + ATaille / 32 + 2);
    for (std::size_t i = 0; i < ATaille; ++i) {
        texte += kChiffres[AOctets[i] >> 4];
        texte += kChiffres[AOctets[i] & 0x0F];
        // Lines of 64 digits keep the file readable as text.
        if (i % 32 == 31) texte += '\n';
    }
    texte += '>';
    return texte;
}

}  // namespace

std::string FluxEnHexaAscii(const std::string& APdf) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("lettre.pdf", APdf.data(), APdf.size());
    for (QPDFObjectHandle objet : pdf.getAllObjects()) {
        if (!objet.isStream()) continue;
        std::shared_ptr<Buffer> donnees;
        try {
            donnees = objet.getStreamData(qpdf_dl_generalized);
        } catch (const std::exception&) {
            continue;  // a filter qpdf does not undo: kept as it is
        }
        objet.replaceStreamData(Hexa(donnees->getBuffer(), donnees->getSize()),
                                QPDFObjectHandle::newName("/ASCIIHexDecode"),
                                QPDFObjectHandle::newNull());
    }
    QPDFWriter ecrivain(pdf);
    ecrivain.setOutputMemory();
    ecrivain.setStaticID(false);
    // Streams are written as they now are: neither decoded nor compressed.
    ecrivain.setCompressStreams(false);
    ecrivain.setDecodeLevel(qpdf_dl_none);
    ecrivain.setObjectStreamMode(qpdf_o_disable);
    ecrivain.write();
    std::shared_ptr<Buffer> tampon = ecrivain.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(tampon->getBuffer()), tampon->getSize());
}

}  // namespace vx
