#pragma once
// What the metadata tests share: self-signed certificates made once by the
// openssl tool (DER bytes), their Base64 as a metadata document carries
// it, and a folder where a test places the provider's metadata copy as the
// file-update service would.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "foundation/core/Guid.h"
#include "foundation/text/Utf.h"
#include "http/delegation/MetadataDelegation.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

// A self-signed certificate for ASujet ("/CN=idp"), DER.
inline Octets CertificatOpenssl(const std::string& ASujet) {
    static TDossierTemporaire dossier;
    static int numero = 0;
    const auto chemin = dossier / ("c" + std::to_string(++numero) + ".der");
    const std::string commande = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '" +
                                 ASujet + "' -keyout '" + (dossier / "cle.pem").string() +
                                 "' -outform DER -out '" + chemin.string() + "' >/dev/null 2>&1";
    if (std::system(commande.c_str()) != 0) throw std::runtime_error("openssl req");
    std::ifstream flux(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

inline std::string Base64Utf8(const Octets& AOctets) {
    return Utf16VersUtf8(Base64Lignes::Encoder(AOctets.data(), AOctets.size()));
}

inline String CheminTexte(const std::filesystem::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

// The file-update service as the settings see it: every call noted as one
// line ("Lancer {GUID}"), and the copy it hands out per identifier.
class TGestionnaireEssai : public Implements<TObjetInterfacable, IGestionnaireMiseAjourFichiers> {
public:
    TGestionnaireEssai() : Implements(true) {}
    void Declarer(const TGUID& AId, const String& ANomFichier, const String& ADossier,
                  std::int32_t A1, std::int32_t A2, bool A3, bool A4) override {
        Noter(u"Declarer " + GuidEnTexte(AId) + u" " + ANomFichier + u" " + ADossier + u" " +
              (A1 == 0 && A2 == 0 && !A3 && A4 ? u"0,0,False,True" : u"?"));
    }
    void Supprimer(const TGUID& AId) override { Noter(u"Supprimer " + GuidEnTexte(AId)); }
    void AffecterUrl(const TGUID& AId, const String& AUrl) override {
        Noter(u"AffecterUrl " + GuidEnTexte(AId) + u" " + AUrl);
    }
    void AffecterUrls(const TGUID& AId, const std::vector<String>& AUrls) override {
        String l = u"AffecterUrls " + GuidEnTexte(AId) + u" [";
        for (std::size_t i = 0; i < AUrls.size(); ++i) l += (i ? u"," : u"") + AUrls[i];
        Noter(l + u"]");
    }
    String GetFichier(const TGUID&) override { return Fichier; }
    TDateTime GetDateFichier(const TGUID&) override { return 0; }
    void Lancer(const TGUID& AId) override { Noter(u"Lancer " + GuidEnTexte(AId)); }
    void Abonner(INotifMiseAJourFichier* AAbonne) override {
        Abonne = AAbonne;
        Noter(u"Abonner");
    }
    void Desabonner(INotifMiseAJourFichier* AAbonne) override {
        if (Abonne == AAbonne) Abonne = nullptr;
        Noter(u"Desabonner");
    }
    void Noter(const String& ALigne) { Appels.push_back(Utf16VersUtf8(ALigne)); }

    std::vector<std::string> Appels;
    String Fichier;
    INotifMiseAJourFichier* Abonne = nullptr;
};

class TDossierSpecialEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    TDossierSpecialEssai() : Implements(true) {}
    String GetDossier(std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t, StringView) override {
        return {};
    }
    String GetDossierNomme(StringView, std::uint8_t, TypeNiveauDossierSpecial, std::uint8_t,
                           StringView) override {
        return {};
    }
    String GetDossierContexte(IContexteExecution*) override { return {}; }
    String GetDossierApplication() override { return u"/donnees/"; }
    bool SetDossierApplication(StringView) override { return false; }
};

class TFournisseurUrlsEssai : public Implements<TObjetInterfacable, IFournisseurUrlSecondaires> {
public:
    explicit TFournisseurUrlsEssai(std::vector<String> AUrls)
        : Implements(true), FUrls(std::move(AUrls)) {}
    std::vector<String> GetUrlsSecondaires() override { return FUrls; }

private:
    std::vector<String> FUrls;
};

class TDecorationUrlPrincipaleEssai
    : public Implements<TDecorateurParametresDelegationAuthentification,
                        IDecorationUrlServicePrincipale> {
public:
    explicit TDecorationUrlPrincipaleEssai(String AUrl) : FUrl(std::move(AUrl)) {}
    void SerialiserDansXml(IDOMNode*) override {}
    void DeserialiserDepuisXml(IDOMNode*) override {}
    bool EstPersistante() override { return false; }
    String GetUrlServicePrincipale() override { return FUrl; }

private:
    String FUrl;
};

}  // namespace vx::tests
