#pragma once
// An implementation of IServiceAppels (TypesInvocation.vxd) whose methods
// answer from their arguments, so that a call that went through frames,
// containers or bytes can be checked against what was sent.

#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "invocation/tests/TypesInvocation.vxd.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

inline bool operator==(const TypeFicheSimple& A, const TypeFicheSimple& B) {
    return A.Age == B.Age && A.Nom == B.Nom;
}
inline bool operator==(const TypeFicheComplete& A, const TypeFicheComplete& B) {
    return A.Fiche == B.Fiche && A.Notes == B.Notes && A.Mots == B.Mots &&
           A.Couleurs == B.Couleurs && A.Prenoms == B.Prenoms && A.Poids == B.Poids;
}

}  // namespace vx

namespace vx::essai {

// Serialisable, so that it can travel as an interface parameter.
class TDeuxMethodes : public Implements<TObjetSerialisable, IServiceDeuxMethodes> {
    VX_CLASSE(TDeuxMethodes, TObjetSerialisable)

public:
    explicit TDeuxMethodes(bool ALiberer = true) : Implements(ALiberer) {}
    explicit TDeuxMethodes(std::int32_t ABase) : Implements(true), FBase(ABase) {}
    std::int32_t Compter(std::int32_t AValeur) override { return FBase + AValeur; }
    void Envoyer(const String&, double) override {}
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->WriteInteger(FBase);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        FBase = AFormateur->ReadInteger();
    }
    static void Declarer() { TObjetSerialisable::DeclarerMetaInfoClasse<TDeuxMethodes>(); }

private:
    std::int32_t FBase = 0;
};

inline TypeFicheComplete FicheExemple() {
    TypeFicheComplete f;
    f.Fiche = {42, u"Élise"};
    f.Notes = {12, -3, 18};
    f.Mots = {1, 2, 65535, 4};
    f.Couleurs = TypeCouleurs{cRouge, cBleu};
    f.Prenoms = {u"Ana", u"", u"Zoé"};
    f.Poids = 61.25;
    return f;
}

class TServiceAppels : public Implements<TObjetInterfacable, IServiceAppels> {
public:
    std::int32_t NombreRien = 0;
    bool RienLeve = false;

    std::int32_t Calculer(std::int32_t A, double B, std::int32_t C, std::int32_t D, std::int32_t E,
                          std::int32_t F) override {
        return A * 100000 + static_cast<std::int32_t>(B * 1000) + C + D + E + F;
    }
    void Echanger(std::int32_t A, String& B, TypeFicheSimple& C) override {
        C = {A, B};
        B += u"+retour";
    }
    void Rien() override {
        if (RienLeve) throw Exception(String(u"Rien a échoué"));
        ++NombreRien;
    }
    String Texte(const String& ATexte, const String& AValeur) override {
        return ATexte + u"|" + AValeur;
    }
    double Reel(double AReel, double AAutre) override { return AReel * AAutre; }
    TypeFicheComplete Fiche(const TypeFicheComplete& AFiche, TypeQuatreMots& AMots) override {
        TypeFicheComplete r = AFiche;
        r.Fiche.Age += 1;
        r.Prenoms.push_back(u"ajouté");
        std::swap(AMots[0], AMots[3]);
        return r;
    }
    TypeCouleurs Ensembles(const TypeCouleurs& ACouleurs, TypeCouleur ACouleur,
                           TypeOctetsEnsemble& AOctets) override {
        TypeCouleurs r = ACouleurs;
        r.Inclure(ACouleur);
        AOctets.Inclure(200);
        return r;
    }
    TypeOctetsListe Listes(const std::vector<std::int32_t>& AOuvert, const TypeOctetsListe& AListe,
                           std::int64_t& AGrand) override {
        TypeOctetsListe r = AListe;
        for (std::int32_t v : AOuvert) r.push_back(static_cast<std::uint8_t>(v));
        AGrand = AGrand * 2 + static_cast<std::int64_t>(AOuvert.size());
        return r;
    }
    RefPtr<IServiceDeuxMethodes> Interfaces(const RefPtr<IServiceDeuxMethodes>& AService,
                                            RefPtr<IServiceDeuxMethodes>& AAutre) override {
        RefPtr<IServiceDeuxMethodes> ancien = AAutre;
        AAutre = AService;
        return ancien;
    }
    TypeDeuxEntiers Petits(const TypeTroisOctets& AOctets, const TypeDeuxEntiers& AHuit, bool AOui,
                           const TGUID& AGuid) override {
        return {AOctets.A + AOctets.B + AOctets.C + static_cast<std::int32_t>(AGuid.D1),
                AHuit.X * AHuit.Y + (AOui ? 1 : 0)};
    }
    void Adresses(std::int32_t& AValeur, String& ATexte) override {
        AValeur *= 2;
        ATexte += u"!";
    }
};

// Calls every method of AService and checks the answers of TServiceAppels.
inline void VerifierAppels(IServiceAppels* AService) {
    EXPECT_EQ(AService->Calculer(7, 2.5, 10, 20, 30, 40), 700000 + 2500 + 100);

    String b = u"aller";
    TypeFicheSimple c{9, u"vieux"};
    AService->Echanger(5, b, c);
    EXPECT_EQ(b, u"aller+retour");
    EXPECT_EQ(c, (TypeFicheSimple{5, u"aller"}));

    AService->Rien();
    EXPECT_EQ(AService->Texte(u"un", u"deux"), u"un|deux");
    EXPECT_EQ(AService->Reel(1.5, -4.0), -6.0);

    TypeQuatreMots mots{10, 20, 30, 40};
    TypeFicheComplete attendue = FicheExemple();
    attendue.Fiche.Age = 43;
    attendue.Prenoms.push_back(u"ajouté");
    EXPECT_EQ(AService->Fiche(FicheExemple(), mots), attendue);
    EXPECT_EQ(mots, (TypeQuatreMots{40, 20, 30, 10}));

    TypeOctetsEnsemble octets{3};
    EXPECT_EQ(AService->Ensembles(TypeCouleurs{cRouge}, cVert, octets),
              (TypeCouleurs{cRouge, cVert}));
    EXPECT_EQ(octets, (TypeOctetsEnsemble{3, 200}));

    std::int64_t grand = std::int64_t{1} << 40;
    EXPECT_EQ(AService->Listes({7, 8}, {1, 2, 3}, grand), (TypeOctetsListe{1, 2, 3, 7, 8}));
    EXPECT_EQ(grand, (std::int64_t{1} << 41) + 2);
    std::int64_t zero = 0;
    EXPECT_EQ(AService->Listes({}, {}, zero), TypeOctetsListe{});

    RefPtr<IServiceDeuxMethodes> a = Creer<TDeuxMethodes>(100);
    RefPtr<IServiceDeuxMethodes> autre = Creer<TDeuxMethodes>(200);
    RefPtr<IServiceDeuxMethodes> rendu = AService->Interfaces(a, autre);
    ASSERT_TRUE(rendu && autre);
    EXPECT_EQ(rendu->Compter(1), 201);
    EXPECT_EQ(autre->Compter(1), 101);

    const TGUID g = Guid("{00000010-0000-0000-0000-000000000000}");
    const TypeDeuxEntiers p = AService->Petits({1, 2, 3}, {6, 7}, true, g);
    EXPECT_EQ(p.X, 22);
    EXPECT_EQ(p.Y, 43);

    std::int32_t valeur = 21;
    String texte = u"oui";
    AService->Adresses(valeur, texte);
    EXPECT_EQ(valeur, 42);
    EXPECT_EQ(texte, u"oui!");
}

}  // namespace vx::essai
