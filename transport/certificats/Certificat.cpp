#include "transport/certificats/Certificat.h"

#include <algorithm>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Normalisation.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "platform/certificats/MagasinFichiers.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/octets/UnitesUtf16.h"
#include "platform/securite/DroitsPosix.h"
#include "platform/securite/Sddl.h"
#include "transport/primitives/ExceptionChiffrement.h"

namespace vx {

using plateforme::FormeNom;

namespace {

// Milliseconds between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kDecalage1601 = VXTickCount::kDecalageUnixMs;

FormeNom Forme(std::uint32_t ATypeChaine) {
    switch (ATypeChaine & 0xFF) {
        case CERT_SIMPLE_NAME_STR:
            return FormeNom::Simple;
        case CERT_OID_NAME_STR:
            return FormeNom::Oid;
        default:
            return FormeNom::X500;
    }
}

plateforme::AlgorithmeSignature AlgorithmeDeHachage(plateforme::BCRYPT_ALG_HANDLE AAlgorithme) {
    switch (AAlgorithme.Valeur()) {
        case plateforme::BCRYPT_SHA1_ALG_HANDLE.Valeur():
            return plateforme::AlgorithmeSignature::SHA1;
        case plateforme::BCRYPT_SHA256_ALG_HANDLE.Valeur():
            return plateforme::AlgorithmeSignature::SHA256;
        case plateforme::BCRYPT_SHA384_ALG_HANDLE.Valeur():
            return plateforme::AlgorithmeSignature::SHA384;
        case plateforme::BCRYPT_SHA512_ALG_HANDLE.Valeur():
            return plateforme::AlgorithmeSignature::SHA512;
        default:
            throw Exception(Certificat_RS_AlgorithmeHachageNonGere,
                            {static_cast<std::uint32_t>(AAlgorithme.Valeur())});
    }
}

// A serial given without its most significant zero bytes still matches;
// a longer one never does.
bool MemeNumeroSerie(const Octets& ACertificat, const Octets& ADonne) {
    if (ADonne.size() > ACertificat.size()) return false;
    Octets LComplete = ADonne;
    LComplete.resize(ACertificat.size(), 0);
    return LComplete == ACertificat;
}

Octets EncoderNom(const String& ATexte, bool AInverse, const char16_t* AFonction) {
    Octets LNom;
    if (!plateforme::TexteEnNom(Utf16VersUtf8(ATexte), AInverse, LNom))
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS,
                                       plateforme::DerniereErreur(), AFonction);
    return LNom;
}

class TCertificat : public Implements<TObjetInterfacable, ICertificat> {
public:
    TCertificat(PCertificat AContexte, String ANomConvivial, std::string AFichierCle)
        : FContexte(std::move(AContexte)),
          FNomConvivial(std::move(ANomConvivial)),
          FFichierCle(std::move(AFichierCle)) {}

    String NomEmetteur(std::uint32_t ATypeChaine) override {
        return Utf8VersUtf16(plateforme::NomEnTexte(Ctx().EmetteurDER(), Forme(ATypeChaine),
                                                    ATypeChaine & CERT_NAME_STR_REVERSE_FLAG));
    }

    String NomSujet(std::uint32_t ATypeChaine) override {
        return Utf8VersUtf16(plateforme::NomEnTexte(Ctx().SujetDER(), Forme(ATypeChaine),
                                                    ATypeChaine & CERT_NAME_STR_REVERSE_FLAG));
    }

    std::uint32_t UsagesEtendus() override {
        std::uint32_t LUsages = 0;
        for (const auto& LOid : Ctx().UsagesEtendus()) {
            if (LOid == "1.3.6.1.5.5.7.3.2") LUsages |= UsageEtenduAuthentificationClient;
            if (LOid == "1.3.6.1.5.5.7.3.1") LUsages |= UsageEtenduAuthentificationServeur;
            if (LOid == "1.3.6.1.4.1.311.20.2.2") LUsages |= UsageEtenduOuvertureSessionCarteAPuce;
        }
        return LUsages;
    }

    bool AClePrivee() override { return Ctx().AClePrivee(); }

    std::uint32_t UsagesCle() override {
        const int LOctet = Ctx().OctetUsagesCle();
        if (LOctet < 0) return 0;
        static const std::pair<int, std::uint32_t> kCorrespondances[] = {
            {0x01, UsageCleChiffrementSeul},     {0x02, UsageCleSignatureCRL},
            {0x04, UsageCleSignatureCertificat}, {0x08, UsageCleAccordCle},
            {0x10, UsageCleChiffrementDonnees},  {0x20, UsageCleChiffrementCle},
            {0x40, UsageCleNonRepudiation},      {0x80, UsageCleSignatureNumerique},
        };
        std::uint32_t LUsages = 0;
        for (const auto& [LBit, LDrapeaux] : kCorrespondances)
            if (LOctet & LBit) LUsages |= LDrapeaux;
        return LUsages;
    }

    std::int64_t DebutValidite() override { return Ctx().DebutValidite() * 1000LL + kDecalage1601; }
    std::int64_t FinValidite() override { return Ctx().FinValidite() * 1000LL + kDecalage1601; }

    TypeEmpreinteSha1 EmpreinteSha1() override {
        const Octets LEmpreinte = Ctx().EmpreinteSha1();
        if (LEmpreinte.empty())
            throw Exception(FormaterErreurSystemeRes(Certificat_RS_EvaluationEmpreinte,
                                                     plateforme::NTE_BAD_DATA, u""));
        if (LEmpreinte.size() != 20) throw Exception(Hachage_RS_TailleHachageIncorrecte);
        TypeEmpreinteSha1 LResultat;
        std::copy(LEmpreinte.begin(), LEmpreinte.end(), LResultat.Valeur.begin());
        return LResultat;
    }

    String NomConvivial() override { return FNomConvivial; }

    PCertificat Contexte(bool ADetacher) override {
        PCertificat LContexte = FContexte;
        // Shared: detaching only means this object stops using it.
        if (ADetacher) FContexte.reset();
        return LContexte;
    }

    Octets Propriete(std::uint32_t AIdentifiant) override {
        switch (AIdentifiant) {
            case CERT_SHA1_HASH_PROP_ID:
                return Ctx().EmpreinteSha1();
            case CERT_MD5_HASH_PROP_ID:
                return Hachage::EmpreinteOctets(plateforme::BCRYPT_MD5_ALG_HANDLE, Ctx().DER());
            case CERT_FRIENDLY_NAME_PROP_ID: {
                if (FNomConvivial.empty()) return {};
                return PetitBoutiste::OctetsDesUnites(FNomConvivial + u'\0');
            }
            default:
                return {};
        }
    }

    void AffecterDroitsClePrivee(const String& ADescripteurSecurite) override;

    Octets Signer(const Octets& ADonnees,
                  plateforme::BCRYPT_ALG_HANDLE AAlgorithmeHachage) override {
        const auto LAlgorithme = AlgorithmeDeHachage(AAlgorithmeHachage);
        ClePrivee();
        Octets LSignature;
        if (!Ctx().Signer(LAlgorithme, ADonnees, LSignature))
            throw CreerExceptionEchecChiffrement();
        return LSignature;
    }

    void VerifierSignature(const Octets& ADonnees, const Octets& ASignature,
                           plateforme::BCRYPT_ALG_HANDLE AAlgorithmeHachage) override {
        if (!Ctx().VerifierSignature(AlgorithmeDeHachage(AAlgorithmeHachage), ADonnees, ASignature))
            throw CreerExceptionChiffrementRes(Certificat_RS_VerificationSignature,
                                               plateforme::DerniereErreur(),
                                               u"BCryptVerifySignature");
    }

    Octets Chiffrer(const void* ATampon, std::size_t ATaille,
                    std::uint32_t AIndicateursCng) override {
        const auto* LDebut = static_cast<const Octet*>(ATampon);
        Octets LChiffre;
        if (!Ctx().Chiffrer(Octets(LDebut, LDebut + ATaille), AIndicateursCng & BCRYPT_PAD_OAEP,
                            LChiffre))
            throw CreerExceptionEchecChiffrement();
        return LChiffre;
    }

    bool EssayerDechiffrer(const void* AChiffre, std::size_t ATaille, std::uint32_t AIndicateursCng,
                           Octets& AClair) override {
        ClePrivee();
        const auto* LDebut = static_cast<const Octet*>(AChiffre);
        return Ctx().Dechiffrer(Octets(LDebut, LDebut + ATaille), AIndicateursCng & BCRYPT_PAD_OAEP,
                                AClair);
    }

    bool CorrespondA(const String& AEmetteur, const Octets& ANumeroSerie) override {
        if (!MemeNumeroSerie(Ctx().NumeroSerie(), ANumeroSerie)) return false;
        const Octets LDonne = EncoderNom(AEmetteur, false, u"CertStrToName");
        const Octets LPropre = EncoderNom(NomEmetteur(CERT_X500_NAME_STR), false, u"CertStrToName");
        return plateforme::NomsEgaux(LDonne, LPropre);
    }

    RefPtr<ICertificat> Dupliquer() override {
        return Creer<TCertificat>(FContexte, FNomConvivial, FFichierCle);
    }

private:
    const plateforme::CertificatX509& Ctx() {
        if (!FContexte) throw EExceptionChiffrement(Certificat_RS_ClePubliqueInaccessible);
        return *FContexte;
    }
    void ClePrivee() {
        if (!Ctx().AClePrivee()) throw EExceptionChiffrement(Certificat_RS_ClePriveeInaccessible);
    }

    PCertificat FContexte;
    String FNomConvivial;
    std::string FFichierCle;  // where the store keeps the private key; empty outside a store
};

RefPtr<ICertificat> CertificatDeEntree(const plateforme::EntreeMagasin& AEntree,
                                       const plateforme::MagasinFichiers& AMagasin) {
    return Creer<TCertificat>(AEntree.Certificat, Utf8VersUtf16(AEntree.NomConvivial),
                              AEntree.Certificat->AClePrivee()
                                  ? AMagasin.FichierCle(AEntree.Certificat->EmpreinteSha1())
                                  : std::string());
}

class TMagasinCertificats : public Implements<TObjetInterfacable, IMagasinCertificats> {
public:
    explicit TMagasinCertificats(std::unique_ptr<plateforme::MagasinFichiers> AMagasin)
        : FMagasin(std::move(AMagasin)) {}

    String Handle() override { return Utf8VersUtf16(FMagasin->Dossier()); }

    std::vector<RefPtr<ICertificat>> Certificats() override {
        std::vector<RefPtr<ICertificat>> LCertificats;
        for (const auto& LEntree : FMagasin->Lister())
            LCertificats.push_back(CertificatDeEntree(LEntree, *FMagasin));
        return LCertificats;
    }

    RefPtr<ICertificat> Ajouter(const RefPtr<ICertificat>& ACertificat,
                                const String& ADescripteurSecurite) override {
        PCertificat LContexte = ACertificat->Contexte(false);
        if (!LContexte ||
            !FMagasin->Ajouter(*LContexte, Utf16VersUtf8(ACertificat->NomConvivial()), false))
            throw Exception(FormaterErreurSystemeRes(Certificat_RS_AjoutMagasin,
                                                     plateforme::DerniereErreur(), u""));
        RefPtr<ICertificat> LCopie = ParEmpreinteSha1(ACertificat->EmpreinteSha1());
        if (LCopie && !ADescripteurSecurite.empty() && LCopie->AClePrivee())
            LCopie->AffecterDroitsClePrivee(ADescripteurSecurite);
        return LCopie;
    }

    void Supprimer(const RefPtr<ICertificat>& ACertificat) override {
        const TypeEmpreinteSha1 LEmpreinte = ACertificat->EmpreinteSha1();
        ACertificat->Contexte(true);
        if (!FMagasin->Supprimer(Octets(LEmpreinte.Valeur.begin(), LEmpreinte.Valeur.end())))
            throw Exception(FormaterErreurSystemeRes(Certificat_RS_SuppressionMagasin,
                                                     plateforme::DerniereErreur(), u""));
    }

    RefPtr<ICertificat> ParEmpreinteSha1(const TypeEmpreinteSha1& AEmpreinte) override {
        const Octets LCherchee(AEmpreinte.Valeur.begin(), AEmpreinte.Valeur.end());
        return Premier([&](const plateforme::CertificatX509& ACertificat) {
            return ACertificat.EmpreinteSha1() == LCherchee;
        });
    }

    RefPtr<ICertificat> ParSujet(const String& ATexte) override {
        const String LCherche = MinusculesInvariantes(ATexte);
        return Premier([&](const plateforme::CertificatX509& ACertificat) {
            const String LSujet = Utf8VersUtf16(ACertificat.Sujet(FormeNom::X500));
            return MinusculesInvariantes(LSujet).find(LCherche) != String::npos;
        });
    }

    RefPtr<ICertificat> ParEmetteurEtNumeroSerie(const String& AEmetteur,
                                                 const Octets& ANumeroSerie) override {
        for (bool LInverse : {false, true}) {
            const Octets LEmetteur = EncoderNom(AEmetteur, LInverse, u"CertStrToName");
            auto LTrouve = Premier([&](const plateforme::CertificatX509& ACertificat) {
                return plateforme::NomsEgaux(ACertificat.EmetteurDER(), LEmetteur) &&
                       MemeNumeroSerie(ACertificat.NumeroSerie(), ANumeroSerie);
            });
            if (LTrouve) return LTrouve;
        }
        return nullptr;
    }

private:
    template <typename F>
    RefPtr<ICertificat> Premier(F&& ACritere) {
        for (const auto& LEntree : FMagasin->Lister())
            if (ACritere(*LEntree.Certificat)) return CertificatDeEntree(LEntree, *FMagasin);
        return nullptr;
    }

    std::unique_ptr<plateforme::MagasinFichiers> FMagasin;
};

void TCertificat::AffecterDroitsClePrivee(const String& ADescripteurSecurite) {
    ClePrivee();
    plateforme::DescripteurSecurite LDescripteur;
    std::uint32_t LCode = plateforme::SddlVersDescripteur(ADescripteurSecurite, LDescripteur);
    if (LCode == 0 && FFichierCle.empty()) LCode = plateforme::ERROR_FILE_NOT_FOUND;
    if (LCode == 0) {
        // Only the access list: the key file keeps its owner and group.
        LDescripteur.Proprietaire.reset();
        LDescripteur.Groupe.reset();
        LCode = plateforme::AppliquerDescripteur(FFichierCle, LDescripteur);
    }
    if (LCode != 0)
        throw Exception(FormaterErreurSystemeRes(Certificat_RS_DroitsClePrivee, LCode, u""));
}

}  // namespace

RefPtr<ICertificat> CreerCertificat(const PCertificat& AContexte, bool) {
    return Creer<TCertificat>(AContexte, String(), std::string());
}

RefPtr<ICertificat> ChargerCertificat(const Octets& AOctets) {
    auto LCertificat = plateforme::CertificatX509::DepuisDER(AOctets);
    if (!LCertificat)
        throw Exception(FormaterErreurSystemeRes(Certificat_RS_ChargementCertificat,
                                                 plateforme::DerniereErreur(), u""));
    return CreerCertificat(LCertificat, false);
}

RefPtr<IMagasinCertificats> OuvrirMagasinSysteme(const String& ANom, bool AOrdinateurLocal) {
    auto LMagasin = plateforme::MagasinFichiers::Ouvrir(
        AOrdinateurLocal ? plateforme::PorteeMagasin::Machine
                         : plateforme::PorteeMagasin::Utilisateur,
        Utf16VersUtf8(ANom));
    if (!LMagasin) {
        const std::uint32_t LCode = plateforme::DerniereErreur();
        throw Exception(Certificat_RS_OuvertureMagasin, {ANom, LCode, TexteErreurSysteme(LCode)});
    }
    return Creer<TMagasinCertificats>(std::move(LMagasin));
}

RefPtr<ICertificat> CertificatParEmpreinteEtUsages(const String& ANomMagasin,
                                                   const String& AEmpreinte,
                                                   std::uint32_t AUsagesRequis,
                                                   bool AOrdinateurLocal) {
    if (AEmpreinte.empty()) return nullptr;
    TypeEmpreinteSha1 LEmpreinte;
    LEmpreinte.Valeur = Hachage::SHA1DepuisHexa(AEmpreinte);
    RefPtr<ICertificat> LCertificat =
        OuvrirMagasinSysteme(ANomMagasin, AOrdinateurLocal)->ParEmpreinteSha1(LEmpreinte);
    if (LCertificat && (LCertificat->UsagesCle() & AUsagesRequis) != AUsagesRequis) return nullptr;
    return LCertificat;
}

Octets EncoderNomCertificat(std::uint32_t, const String& ANom, std::uint32_t ATypeChaine) {
    return EncoderNom(ANom, ATypeChaine & CERT_NAME_STR_REVERSE_FLAG, u"CertStrToName");
}

String NomCertificatEnTexte(std::uint32_t, const Octets& ANom, std::uint32_t ATypeChaine) {
    return Utf8VersUtf16(
        plateforme::NomEnTexte(ANom, Forme(ATypeChaine), ATypeChaine & CERT_NAME_STR_REVERSE_FLAG));
}

RefPtr<ICertificat> THlpCertificat::CertificatParEmpreinteSha1(const String& AEmpreinteSHA1) {
    if (AEmpreinteSHA1.empty()) return nullptr;
    TypeEmpreinteSha1 LEmpreinte;
    LEmpreinte.Valeur = Hachage::SHA1DepuisHexa(AEmpreinteSHA1);
    return OuvrirMagasinSysteme(u"MY", true)->ParEmpreinteSha1(LEmpreinte);
}

String THlpCertificat::EmpreinteSha1DeCertificat(const RefPtr<ICertificat>& ACertificat) {
    return ACertificat ? Hachage::SHA1EnHexa(ACertificat->EmpreinteSha1().Valeur) : String();
}

String THlpCertificat::ObjetDeCertificat(const RefPtr<ICertificat>& ACertificat) {
    return ACertificat ? ACertificat->NomSujet(CERT_SIMPLE_NAME_STR) : String();
}

}  // namespace vx
