#include "mail/oauth/SondageAutorisation.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"

namespace vx {

namespace {

bool Contient(const Octets& ACorps, const std::string& ATexte) {
    return std::search(ACorps.begin(), ACorps.end(), ATexte.begin(), ATexte.end()) != ACorps.end();
}

// Removes what follows AMarque up to the first of AFins (or the end).
void Effacer(String& ATexte, StringView AMarque, StringView AFins) {
    for (std::size_t p = ATexte.find(AMarque); p != String::npos;
         p = ATexte.find(AMarque, p + AMarque.size())) {
        const std::size_t debut = p + AMarque.size();
        std::size_t fin = ATexte.find_first_of(AFins, debut);
        if (fin == String::npos) fin = ATexte.size();
        ATexte.erase(debut, fin - debut);
    }
}

}  // namespace

TSondageAutorisation::TSondageAutorisation(TypeDemandeAutorisation ADemande)
    : FDemande(std::move(ADemande)),
      FIntervalleMs(FDemande.IntervalleMs),
      FDebut(VXTickCount::TickCount64()) {}

String TSondageAutorisation::MasquerSecrets(StringView ACorps) {
    String texte(ACorps);
    for (const char16_t* nom : {u"\"access_token\"", u"\"refresh_token\""}) {
        // "name": "value" -> "name": ""
        for (std::size_t p = texte.find(nom); p != String::npos; p = texte.find(nom, p + 1)) {
            const std::size_t guillemet = texte.find(u'"', texte.find(u':', p) + 1);
            if (guillemet == String::npos) break;
            const std::size_t fin = texte.find(u'"', guillemet + 1);
            if (fin == String::npos) break;
            texte.erase(guillemet + 1, fin - guillemet - 1);
        }
    }
    Effacer(texte, u"code=", u"&\"\r\n ");
    return texte;
}

TSondageAutorisation::Issue TSondageAutorisation::Sonder() {
    if (FRequete) return Continuer;
    if (FDemande.DureeMaxMs > 0 && VXTickCount::TickCount64() - FDebut >= FDemande.DureeMaxMs)
        return Expiree;
    ++FNombre;
    TypeReponseHttpOAuth reponse;
    try {
        reponse = RequeteOAuth::Poster(*FDemande.Client, FDemande.Attente.get(),
                                       FDemande.CheminPull, FDemande.Https, FDemande.Entetes,
                                       FDemande.Corps, [this](TRequeteHttp* R) { FRequete = R; });
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        FErreur = e.Message();
        return Continuer;
    }
    FErreur.clear();
    if (FDemande.Traceur) {
        FDemande.Traceur->TracerChaine(u"[TFicheLancementAuthNavigateur.tmPullTimer]");
        FDemande.Traceur->TracerChaine(reponse.Statut + u", " + reponse.TypeMime);
        FDemande.Traceur->TracerChaine(
            MasquerSecrets(Utf8VersUtf16(reponse.Corps.data(), reponse.Corps.size())));
    }
    if (EstReponseEnAttente(reponse)) return Continuer;
    if (FDemande.RalentirSurDemande && Contient(reponse.Corps, "\"slow_down\"")) {
        FIntervalleMs += kRalentissementMs;
        return Continuer;
    }
    FDerniere = std::move(reponse);
    return Reponse;
}

void TSondageAutorisation::Interrompre() {
    if (FRequete) FRequete->Interrompre();
}

}  // namespace vx
