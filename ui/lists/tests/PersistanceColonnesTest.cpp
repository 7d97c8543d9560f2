// The column store of a list: widths scaled to the screen's resolution,
// sort keys held by one column, the column order by rank, removals that
// leave no empty entry, and its TLV form read back or refused whole.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/streams/MemoryStream.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"
#include "serialisation/tlv/SauvegardeurTLV.h"
#include "testing/VerificationExceptions.h"
#include "ui/lists/ExceptionsListe.h"
#include "ui/lists/ImplPersistanceColonnes.h"

namespace vx {
namespace {

// Each call builds a separate store, so a test can hold a source and a target side by side and
// compare them.
RefPtr<TImplPersistanceColonnes> NouveauMagasin() {
    return RefPtr<TImplPersistanceColonnes>(Creer<TImplPersistanceColonnes>());
}

// Copies from the start of the buffer up to GetSize, wherever the stream's position stands. The
// copy has to outlive the stream, which is a local variable of both EnTLV functions.
Octets OctetsDe(TMemoryStream& AFlux) {
    return Octets(AFlux.Memoire(), AFlux.Memoire() + AFlux.GetSize());
}

// Serves as a snapshot of a store: two stores whose bytes are equal hold the same tree, including
// values that have no getter.
Octets EnTLV(const TImplPersistanceColonnes& AMagasin) {
    TMemoryStream flux;
    AMagasin.EcrireTLV(&flux);
    return OctetsDe(flux);
}

// Writes a bare property tree, going round the store's setters. That is how the tests hand LireTLV
// content the setters would not build, such as one sort key on two columns or a rank stored as a
// boolean.
Octets EnTLV(const TProprietes& AProps) {
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&AProps, &flux);
    return OctetsDe(flux);
}

// ATaille may be smaller than the buffer, which gives a truncated stream, but must not exceed it.
// The write leaves the position after the last byte, so without the rewind a reader would start at
// the end.
void Remplir(TMemoryStream& AFlux, const Octets& AOctets, std::size_t ATaille) {
    AFlux.Write(AOctets.data(), static_cast<std::int64_t>(ATaille));
    AFlux.SetPosition(0);
}

// The width comes back as stored width * current resolution / stored resolution, cut to a whole
// number: 150 * 120 / 96 = 187.5 gives 187, and 150 * 96 / 144 gives 100.
TEST(PersistanceColonnes, LaLargeurEnPixelsSuitLaResolutionCourante) {
    struct Cas {
        bool AvecLargeur;
        bool AvecDPI;
        std::int32_t DPIMemorise;
        std::int32_t DPICourant;
        bool Trouvee;
        std::int32_t Largeur;
    };
    // A width is found only when it is stored and both resolutions are above zero. In the other
    // cases the answer is false and the output is set to 0.
    const Cas cas[] = {
        {true, true, 96, 144, true, 225}, {true, true, 96, 120, true, 187},
        {true, true, 96, 96, true, 150},  {true, true, 144, 96, true, 100},
        {true, true, 96, 0, false, 0},    {true, true, 0, 96, false, 0},
        {true, true, -96, 96, false, 0},  {true, false, 0, 96, false, 0},
        {false, true, 96, 96, false, 0},
    };
    for (const Cas& c : cas) {
        auto m = NouveauMagasin();
        if (c.AvecLargeur) m->SetTailleEnPX(u"Nom", 150);
        if (c.AvecDPI) m->SetDPIMemorise(c.DPIMemorise);
        // Starts at a value no case expects, so an output left unwritten would show.
        std::int32_t largeur = -1;
        EXPECT_EQ(m->GetTailleEnPX(u"Nom", largeur, c.DPICourant), c.Trouvee)
            << c.DPIMemorise << " -> " << c.DPICourant;
        EXPECT_EQ(largeur, c.Largeur) << c.DPIMemorise << " -> " << c.DPICourant;
    }
}

TEST(PersistanceColonnes, LaConversionTronqueVersZeroEtNeDiviseJamaisParZero) {
    auto m = NouveauMagasin();
    EXPECT_EQ(m->ConvertirTaille(187.9, 1, 1), 187);
    EXPECT_EQ(m->ConvertirTaille(-15, 1, 2), -7);
    EXPECT_EQ(m->ConvertirTaille(150, 144, 0), 0);
    // 2e9 * 100 does not fit in 32 bits: the result stops at the nearest bound instead of wrapping
    // round.
    EXPECT_EQ(m->ConvertirTaille(2e9, 100, 1), 2147483647);
    // The lowest 32-bit value is spelt as a subtraction because 2147483648 alone does not fit an
    // int.
    EXPECT_EQ(m->ConvertirTaille(-2e9, 100, 1), -2147483647 - 1);
}

// SetTri takes a flag and a key number, then a flag and a direction. Giving key 1 to Classe takes
// it away from Nom, since two holders would leave GetNomColonneDeTri without a single answer.
TEST(PersistanceColonnes, UneCleDeTriNEstTenueQueParUneColonne) {
    auto m = NouveauMagasin();
    m->SetVisible(u"Nom", true);
    m->SetTri(u"Nom", true, 1, true, -1);
    m->SetTri(u"Prenom", true, 2, true, 1);
    m->SetTri(u"Classe", true, 1, true, 1);

    std::int32_t numero = 0;
    bool avecSens = true;
    std::int8_t sens = 0;
    EXPECT_FALSE(m->GetTri(u"Nom", numero, avecSens, sens));
    // The direction leaves with the key; left behind, it would be picked up by the next key given
    // to Nom without a direction.
    EXPECT_FALSE(m->Proprietes().ProprieteExiste(u"Colonne_Nom.SensTri"));
    EXPECT_TRUE(m->ColonneExiste(u"Nom")) << "the column keeps its other values";
    EXPECT_EQ(m->GetNomColonneDeTri(1), u"Classe");
    EXPECT_EQ(m->GetNomColonneDeTri(2), u"Prenom") << "another key is left alone";

    // A column that held nothing but its key loses its entry with it.
    m->SetTri(u"Prenom", true, 2, true, 1);
    // Prenom held only key 2 and its direction, so nothing of it remains once Age takes the key.
    m->SetTri(u"Age", true, 2, false, 0);
    EXPECT_FALSE(m->ColonneExiste(u"Prenom"));
    EXPECT_EQ(m->GetNomColonneDeTri(2), u"Age");
    EXPECT_EQ(m->GetNomColonneDeTri(3), u"");
}

// Reading accepts a tree where A and B both hold key 1. The next SetTri on that key has to clear
// every holder, not just the first one found.
TEST(PersistanceColonnes, UneCleTenueParPlusieursColonnesDansUnFichierPasseALaDerniere) {
    TProprietes props;
    props.Affecter(u"Colonne_A.Tri", TypeValeurProp::DepuisInteger(1));
    props.Affecter(u"Colonne_B.Tri", TypeValeurProp::DepuisInteger(1));
    props.Affecter(u"Colonne_B.SensTri", TypeValeurProp::DepuisInteger(-1));
    props.Affecter(u"Colonne_B.Rang", TypeValeurProp::DepuisInteger(2));
    props.Affecter(u"Colonne_D.Tri", TypeValeurProp::DepuisInteger(2));
    const Octets octets = EnTLV(props);
    auto m = NouveauMagasin();
    TMemoryStream flux;
    Remplir(flux, octets, octets.size());
    m->LireTLV(&flux);

    // A had nothing but the key and loses its entry. B also has a rank, so it stays but loses key
    // and direction. D holds key 2 and is not touched.
    m->SetTri(u"C", true, 1, true, 1);
    EXPECT_EQ(m->GetNomColonneDeTri(1), u"C");
    EXPECT_FALSE(m->ColonneExiste(u"A"));
    EXPECT_FALSE(m->Proprietes().ProprieteExiste(u"Colonne_B.SensTri"));
    EXPECT_TRUE(m->ColonneExiste(u"B"));
    EXPECT_EQ(m->GetNomColonneDeTri(2), u"D");
}

TEST(PersistanceColonnes, LeSensDUneCleDeTri) {
    auto m = NouveauMagasin();
    m->SetTri(u"Nom", true, 1, true, -1);
    // The direction is given as 8 bits and stored as a 32-bit integer; without sign extension -1
    // would read back as 255.
    EXPECT_EQ(m->Proprietes().Get(u"Colonne_Nom.SensTri", 0), -1) << "stored sign-extended";

    std::int32_t numero = 0;
    bool avecSens = false;
    std::int8_t sens = 0;
    ASSERT_TRUE(m->GetTri(u"Nom", numero, avecSens, sens));
    EXPECT_EQ(numero, 1);
    EXPECT_TRUE(avecSens);
    EXPECT_EQ(sens, -1);
    EXPECT_TRUE(m->GetSensDeTri(1, sens));
    EXPECT_EQ(sens, -1);

    // A key given again without a direction keeps the older one.
    m->SetTri(u"Nom", true, 3, false, 1);
    // The call passed 1 as direction but with its flag false, so the 1 is ignored and -1 stays
    // while the key moves from 1 to 3.
    ASSERT_TRUE(m->GetTri(u"Nom", numero, avecSens, sens));
    EXPECT_EQ(numero, 3);
    EXPECT_TRUE(avecSens);
    EXPECT_EQ(sens, -1);

    // A key with no direction stored reads as ascending.
    m->SetTri(u"Age", true, 2, false, 0);
    // 0 is neither direction, so it tells the two getters apart: GetTri leaves it as it is,
    // GetSensDeTri replaces it with 1.
    sens = 0;
    ASSERT_TRUE(m->GetTri(u"Age", numero, avecSens, sens));
    EXPECT_FALSE(avecSens);
    EXPECT_EQ(sens, 0) << "the direction is left alone when none is stored";
    EXPECT_TRUE(m->GetSensDeTri(2, sens));
    EXPECT_EQ(sens, 1);

    // A key nobody holds.
    sens = -1;
    // Even when it answers false, GetSensDeTri writes the ascending default over the -1 set above.
    EXPECT_FALSE(m->GetSensDeTri(7, sens));
    EXPECT_EQ(sens, 1);

    // Clearing takes the key and its direction.
    m->SetTri(u"Nom", false, 0, false, 0);
    EXPECT_FALSE(m->GetTri(u"Nom", numero, avecSens, sens));
    EXPECT_FALSE(m->ColonneExiste(u"Nom"));
}

TEST(PersistanceColonnes, LOrdreDesColonnesSuitLeurRangPuisLeurNom) {
    auto m = NouveauMagasin();
    m->SetRang(u"C", 2);
    m->SetRang(u"B", 0);
    m->SetRang(u"A", 1);
    m->SetVisible(u"D", true);  // no rank: counts as 1
    m->SetRang(u"E", -4);
    // Ranks below 1 count as 1, so B (0), E (-4), A (1) and D (none) are level and fall back on
    // their names. Only C, at 2, comes after them.
    EXPECT_EQ(m->ListeColonnesParRang(), (std::vector<String>{u"A", u"B", u"D", u"E", u"C"}));

    // Equal ranks compare code unit by code unit: capitals first, accents last.
    auto n = NouveauMagasin();
    // The ranks are set in an order different from the expected one, so the result cannot come
    // from the order of insertion. The code units run Z 5A, a 61, b 62, é E9.
    for (const char16_t* nom : {u"é", u"b", u"Z", u"a"}) n->SetRang(nom, 1);
    EXPECT_EQ(n->ListeColonnesParRang(), (std::vector<String>{u"Z", u"a", u"b", u"é"}));
}

// Ranks play no part here: Age comes before Prenom although it was added later and ranks after it.
// Classe is stored as not visible and Nom has no visibility at all, so both are left out.
TEST(PersistanceColonnes, LesColonnesVisiblesDansLOrdreDeLArbre) {
    auto m = NouveauMagasin();
    m->SetDPIMemorise(96);
    m->SetVisible(u"Prenom", true);
    m->SetRang(u"Prenom", 1);
    m->SetVisible(u"Age", true);
    m->SetRang(u"Age", 2);
    m->SetVisible(u"Classe", false);
    m->SetRang(u"Nom", 3);
    EXPECT_EQ(m->ListeColonnesVisibles(), (std::vector<String>{u"Age", u"Prenom"}));
}

TEST(PersistanceColonnes, UneValeurAbsenteLaisseCeQueDonneLAppelant) {
    auto m = NouveauMagasin();
    m->SetRang(u"Nom", 4);
    // The outputs start at true and 9 so that a getter writing a default on absence would be
    // noticed.
    bool disponible = true, editable = true, visible = true, estVisible = true;
    std::int32_t rang = 9, mm = 9, cumul = 9;
    EXPECT_FALSE(m->GetDisponible(u"Nom", disponible));
    EXPECT_FALSE(m->GetEditable(u"Nom", editable));
    EXPECT_FALSE(m->GetVisible(u"Nom", visible));
    EXPECT_FALSE(m->GetRang(u"Autre", rang));
    EXPECT_FALSE(m->GetCumul(cumul));
    EXPECT_TRUE(disponible && editable && visible);
    EXPECT_EQ(rang, 9);
    EXPECT_EQ(cumul, 9);
    // These two answer a fixed value when absent.
    EXPECT_FALSE(m->GetTailleEnMM(u"Nom", mm));
    EXPECT_EQ(mm, 0);
    EXPECT_FALSE(m->EstVisible(u"Nom", estVisible));
    EXPECT_FALSE(estVisible);

    // A stored false is a value like another: the getters below answer true and write false, which
    // differs from the absent case above.
    m->SetDisponible(u"Nom", false);
    m->SetEditable(u"Nom", false);
    m->SetVisible(u"Nom", false);
    m->SetTailleEnMM(u"Nom", 254);
    m->SetCumul(2);
    EXPECT_TRUE(m->GetDisponible(u"Nom", disponible));
    EXPECT_TRUE(m->GetEditable(u"Nom", editable));
    EXPECT_TRUE(m->GetVisible(u"Nom", visible));
    EXPECT_TRUE(m->GetRang(u"Nom", rang));
    EXPECT_TRUE(m->GetTailleEnMM(u"Nom", mm));
    EXPECT_TRUE(m->GetCumul(cumul));
    EXPECT_FALSE(disponible || editable || visible);
    EXPECT_EQ(rang, 4);
    EXPECT_EQ(mm, 254);
    EXPECT_EQ(cumul, 2);
}

// Both outputs are written whatever the answer, unlike GetRang or GetCumul, so the 9s become 0.
TEST(PersistanceColonnes, LesNiveauxSontRendusMemeAbsents) {
    auto m = NouveauMagasin();
    std::int32_t nombre = 9, courant = 9;
    EXPECT_FALSE(m->GetNiveaux(nombre, courant));
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(courant, 0);

    TProprietes props;
    // SetNiveaux takes both numbers at once, so a count without a current level has to come from a
    // read tree. One of the two is enough for GetNiveaux to answer true; the other reads as 0.
    props.Affecter(u"NombreNiveaux", TypeValeurProp::DepuisInteger(3));
    const Octets octets = EnTLV(props);
    TMemoryStream flux;
    Remplir(flux, octets, octets.size());
    m->LireTLV(&flux);
    EXPECT_TRUE(m->GetNiveaux(nombre, courant));
    EXPECT_EQ(nombre, 3);
    EXPECT_EQ(courant, 0);

    m->SetNiveaux(4, 2);
    EXPECT_TRUE(m->GetNiveaux(nombre, courant));
    EXPECT_EQ(nombre, 4);
    EXPECT_EQ(courant, 2);
}

TEST(PersistanceColonnes, LesSuppressionsNeLaissentPasDEntreeVide) {
    auto m = NouveauMagasin();
    EXPECT_TRUE(m->EstVide());
    m->SetDPIMemorise(96);
    EXPECT_FALSE(m->EstVide()) << "the resolution alone is a value";
    EXPECT_TRUE(m->ListeColonnesParRang().empty());

    m->SetTailleEnPX(u"Nom", 150);
    m->SetTailleEnMM(u"Nom", 300);
    m->SetTailleEnPX(u"Age", 40);
    m->SetVisible(u"Age", true);
    // Both widths go, in pixels and in millimetres. Nom had nothing else and disappears, while Age
    // is kept by its visibility.
    m->SupprimerTailles(u"Nom");
    m->SupprimerTailles(u"Age");
    EXPECT_FALSE(m->ColonneExiste(u"Nom"));
    EXPECT_TRUE(m->ColonneExiste(u"Age"));
    std::int32_t largeur = 0;
    EXPECT_FALSE(m->GetTailleEnPX(u"Age", largeur, 96));

    m->SetRang(u"Classe", 2);
    // A name the store does not hold is passed over without an error, and the rest of the list is
    // still handled.
    m->SupprimerColonnes({u"Age", u"Absente"});
    EXPECT_FALSE(m->ColonneExiste(u"Age"));
    EXPECT_EQ(m->ListeColonnesParRang(), std::vector<String>{u"Classe"});
    // Vider also drops the stored resolution, which alone would keep EstVide false.
    m->Vider();
    EXPECT_TRUE(m->EstVide());
}

// The dot separates the levels of a path. A column called Nom.Visible would land on
// Colonne_Nom.Visible, which is the visibility of Nom, so setters throw, getters answer false and
// removals do nothing.
TEST(PersistanceColonnes, UnNomAvecUnPointNAtteintPasUneAutreColonne) {
    auto m = NouveauMagasin();
    m->SetVisible(u"Nom", true);
    m->SetRang(u"Nom", 2);
    const String attendu =
        u"Le nom de colonne « Nom.Visible » est invalide : il ne peut pas contenir de point.";
    tests::AttendreErreur<EInvalidListOperation>([&] { m->SetRang(u"Nom.Visible", 1); }, attendu);
    // Clearing a key is refused as well, although it would store nothing.
    tests::AttendreErreur<EInvalidListOperation>(
        [&] { m->SetTri(u"Nom.Visible", false, 0, false, 0); }, attendu);

    // Found nowhere, and removed from nowhere.
    std::int32_t rang = 0;
    bool visible = false;
    EXPECT_FALSE(m->GetRang(u"Nom.Visible", rang));
    EXPECT_FALSE(m->EstVisible(u"Nom.Visible", visible));
    EXPECT_FALSE(m->ColonneExiste(u"Nom.Visible"));
    m->SupprimerColonnes({u"Nom.Visible"});
    m->SupprimerTailles(u"Nom.Rang");
    // Both values of Nom have survived the refused writes and the removals aimed at their paths.
    EXPECT_TRUE(m->EstVisible(u"Nom", visible));
    EXPECT_TRUE(visible);
    EXPECT_TRUE(m->GetRang(u"Nom", rang));
    EXPECT_EQ(rang, 2);
}

// A store with a value of every kind it keeps.
void RemplirMagasinComplet(IPersistanceColonnes& M) {
    // The width of 180 set below belongs to this resolution; read back at 96 it gives 180 * 96 /
    // 120 = 144.
    M.SetDPIMemorise(120);
    M.SetCumul(1);
    M.SetNiveaux(3, 2);
    M.SetRang(u"Nom", 1);
    M.SetVisible(u"Nom", true);
    M.SetDisponible(u"Nom", true);
    M.SetEditable(u"Nom", false);
    M.SetTailleEnPX(u"Nom", 180);
    M.SetTailleEnMM(u"Nom", 420);
    M.SetTri(u"Nom", true, 1, true, -1);
    M.SetRang(u"Élève", 2);
    M.SetVisible(u"Élève", false);
}

TEST(PersistanceColonnes, LaFormeTLVSeRelitALIdentique) {
    auto source = NouveauMagasin();
    RemplirMagasinComplet(*source);
    const Octets octets = EnTLV(*source);

    auto relu = NouveauMagasin();
    // This column is not in the source, so it would still be there after a read that merged
    // instead of replacing.
    relu->SetRang(u"Ancienne", 5);
    TMemoryStream flux;
    Remplir(flux, octets, octets.size());
    relu->LireTLV(&flux);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    // Writing the reread store again has to give the same bytes, which also covers the values not
    // read one by one below.
    EXPECT_EQ(EnTLV(*relu), octets);
    EXPECT_FALSE(relu->ColonneExiste(u"Ancienne")) << "reading replaces the whole tree";
    EXPECT_EQ(relu->ListeColonnesParRang(), (std::vector<String>{u"Nom", u"Élève"}));
    std::int32_t largeur = 0;
    EXPECT_TRUE(relu->GetTailleEnPX(u"Nom", largeur, 96));
    EXPECT_EQ(largeur, 144);
    std::int8_t sens = 0;
    EXPECT_TRUE(relu->GetSensDeTri(1, sens));
    EXPECT_EQ(sens, -1);
}

TEST(PersistanceColonnes, UnFluxTronqueNeChangeRien) {
    auto source = NouveauMagasin();
    RemplirMagasinComplet(*source);
    const Octets octets = EnTLV(*source);

    auto cible = NouveauMagasin();
    cible->SetRang(u"Ancienne", 5);
    cible->SetDPIMemorise(96);
    const Octets avant = EnTLV(*cible);
    // Tries each proper prefix, the empty stream included. The full length is left out because
    // that read succeeds.
    for (std::size_t taille = 0; taille < octets.size(); ++taille) {
        TMemoryStream flux;
        Remplir(flux, octets, taille);
        EXPECT_THROW(cible->LireTLV(&flux), Exception) << taille << " bytes";
        // A failed read puts the stream back where it started and leaves the target's bytes as
        // they were, so the tree may only be replaced once the whole input has been read and
        // checked.
        EXPECT_EQ(flux.GetPosition(), 0) << taille << " bytes";
        EXPECT_EQ(EnTLV(*cible), avant) << taille << " bytes";
    }
}

TEST(PersistanceColonnes, UneValeurConnueDUnAutreTypeEstRefuseeALaLecture) {
    struct Cas {
        const char16_t* Chemin;
        TypeValeurProp Valeur;
        const char16_t* Nomme;
    };
    // Types must match exactly: a 64-bit integer is refused where a 32-bit one is expected. A
    // column path must lead to an entry, not to a plain value, and its prefix is recognised in
    // lower case too.
    const Cas cas[] = {
        {u"DPIMemorise", TypeValeurProp::DepuisString(u"96"), u"DPIMemorise"},
        {u"NiveauCourant", TypeValeurProp::DepuisBoolean(true), u"NiveauCourant"},
        {u"Colonne_Nom", TypeValeurProp::DepuisInteger(3), u"Colonne_Nom"},
        {u"colonne_age", TypeValeurProp::DepuisInteger(3), u"colonne_age"},
        {u"Colonne_Nom.Rang", TypeValeurProp::DepuisBoolean(true), u"Colonne_Nom.Rang"},
        {u"Colonne_Nom.Visible", TypeValeurProp::DepuisInteger(1), u"Colonne_Nom.Visible"},
        {u"Colonne_Nom.SensTri", TypeValeurProp::DepuisInt64(-1), u"Colonne_Nom.SensTri"},
    };
    for (const Cas& c : cas) {
        TProprietes props;
        // A valid value beside the wrong one: finding it in the target after the refusal would
        // mean the tree had been taken over in part.
        props.Affecter(u"Cumul", TypeValeurProp::DepuisInteger(1));
        props.Affecter(c.Chemin, c.Valeur);
        const Octets octets = EnTLV(props);

        auto cible = NouveauMagasin();
        cible->SetRang(u"Ancienne", 5);
        TMemoryStream flux;
        Remplir(flux, octets, octets.size());
        tests::AttendreErreur<EExceptionPersistanceColonnes>(
            [&] { cible->LireTLV(&flux); },
            String(u"Disposition de colonnes corrompue : la valeur « ") + c.Nomme +
                u" » n'est pas du type attendu.");
        EXPECT_TRUE(cible->ColonneExiste(u"Ancienne")) << Utf16VersUtf8(c.Chemin);
        std::int32_t cumul = 0;
        EXPECT_FALSE(cible->GetCumul(cumul)) << Utf16VersUtf8(c.Chemin);
    }

    // Values the store does not know are kept as they are.
    TProprietes props;
    // An unknown value inside a column is enough to make that column exist, and it is written back
    // byte for byte.
    props.Affecter(u"Colonne_Nom.Couleur", TypeValeurProp::DepuisString(u"rouge"));
    props.Affecter(u"Titre", TypeValeurProp::DepuisString(u"Élèves"));
    const Octets octets = EnTLV(props);
    auto cible = NouveauMagasin();
    TMemoryStream flux;
    Remplir(flux, octets, octets.size());
    cible->LireTLV(&flux);
    EXPECT_TRUE(cible->ColonneExiste(u"Nom"));
    EXPECT_EQ(EnTLV(*cible), octets);
}

}  // namespace
}  // namespace vx
