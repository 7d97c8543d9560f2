#include "transport/tcp/ConfigReseau.h"

#include <limits>
#include <mutex>

#include "foundation/core/Exception.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/FileStream.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Encodage.h"

namespace vx {

namespace {

std::mutex GVerrou;
std::function<String()> GSource;

StringView SansBlancs(StringView ATexte) {
    const auto blanc = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (!ATexte.empty() && blanc(ATexte.front())) ATexte.remove_prefix(1);
    while (!ATexte.empty() && blanc(ATexte.back())) ATexte.remove_suffix(1);
    return ATexte;
}

// KiB to bytes; 0 for anything that is not a size.
int TailleEnOctets(const String& AValeur) {
    std::int32_t kio = 0;
    if (!TryStrToInt(SansBlancs(AValeur), kio) || kio <= 0 ||
        kio > std::numeric_limits<int>::max() / 1024)
        return 0;
    return kio * 1024;
}

}  // namespace

bool LireValeurIni(StringView ATexte, StringView ASection, StringView ACle, String& AValeur) {
    bool dansSection = false;
    std::size_t debut = 0;
    while (debut <= ATexte.size()) {
        std::size_t fin = ATexte.find(u'\n', debut);
        if (fin == StringView::npos) fin = ATexte.size();
        const StringView ligne = SansBlancs(ATexte.substr(debut, fin - debut));
        debut = fin + 1;
        if (ligne.empty() || ligne.front() == u';' || ligne.front() == u'#') continue;
        if (ligne.front() == u'[') {
            const std::size_t fermant = ligne.find(u']');
            dansSection = fermant != StringView::npos &&
                          CompareText(SansBlancs(ligne.substr(1, fermant - 1)), ASection) == 0;
            continue;
        }
        if (!dansSection) continue;
        const std::size_t egal = ligne.find(u'=');
        if (egal == StringView::npos) continue;
        if (CompareText(SansBlancs(ligne.substr(0, egal)), ACle) != 0) continue;
        AValeur = String(SansBlancs(ligne.substr(egal + 1)));
        return true;
    }
    return false;
}

void DefinirSourceDossierDonneesReseau(std::function<String()> ASource) {
    std::lock_guard verrou(GVerrou);
    GSource = std::move(ASource);
}

void LireTaillesBuffersFichier(const String& AFichier, int& AReception, int& AEmission) {
    AReception = 0;
    AEmission = 0;
    try {
        if (!TPath::Exists(AFichier)) return;
        TFichierTexte fichier(AFichier, fmOpenRead | fmShareDenyNone);
        String texte;
        fichier.LireContenu(texte, TEncodage::UTF8());
        String valeur;
        if (LireValeurIni(texte, u"sockets", u"rcvbuf", valeur))
            AReception = TailleEnOctets(valeur);
        if (LireValeurIni(texte, u"sockets", u"sndbuf", valeur)) AEmission = TailleEnOctets(valeur);
    } catch (const Exception&) {
        AReception = 0;
        AEmission = 0;
    }
}

void LireTaillesBuffersConfig(int& AReception, int& AEmission) {
    AReception = 0;
    AEmission = 0;
    std::function<String()> source;
    {
        std::lock_guard verrou(GVerrou);
        source = GSource;
    }
    if (!source) return;
    String dossier;
    try {
        dossier = source();
    } catch (const Exception&) {
        return;
    }
    if (dossier.empty()) return;
    LireTaillesBuffersFichier(TPath::Make(dossier, kFichierConfigReseau), AReception, AEmission);
}

}  // namespace vx
