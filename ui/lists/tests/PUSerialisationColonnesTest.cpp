// A list's column layout kept among the user's customisations: written on
// the customisations' stream, read back into a new one, refused whole when
// the stream is cut, and made by name by the customisation container.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/objects/Possede.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "ui/lists/PUSerialisationColonnes.h"

namespace vx {
namespace {

using TPUTenue = std::unique_ptr<TPUSerialisationColonnes, LibererPersonnalisation>;

// The pointer type has its own deleter, LibererPersonnalisation, so a customisation made here must
// not be handed to a plain delete.
TPUTenue NouvellePU(const String& ANom = u"ListeEleves") {
    return TPUTenue(Creer<TPUSerialisationColonnes>(ANom));
}

// The ranks are given out of order (Nom 2, Classe 1, Age 3), so that a list by rank differs from
// the order of insertion.
void RemplirColonnes(IPersistanceColonnes& M) {
    // The pixel width set below is relative to this resolution: 150 pixels at 96 DPI are read as
    // 225 at 144.
    M.SetDPIMemorise(96);
    M.SetCumul(1);
    M.SetNiveaux(2, 1);
    M.SetRang(u"Nom", 2);
    M.SetVisible(u"Nom", true);
    M.SetTailleEnPX(u"Nom", 150);
    M.SetTailleEnMM(u"Nom", 380);
    M.SetTri(u"Nom", true, 1, true, -1);
    M.SetRang(u"Classe", 1);
    M.SetVisible(u"Classe", true);
    M.SetEditable(u"Classe", false);
    M.SetRang(u"Age", 3);
    M.SetVisible(u"Age", false);
    M.SetDisponible(u"Age", false);
}

// What a list reads back of the layout above.
struct Disposition {
    // The defaults differ from what RemplirColonnes sets, for instance true for the two flags it
    // sets to false, so a reading that fills nothing in cannot pass for a good one.
    std::vector<String> ParRang;
    std::vector<String> Visibles;
    std::int32_t LargeurA144 = 0;
    std::int32_t MM = 0;
    String Tri1;
    std::int8_t Sens1 = 0;
    std::int32_t Cumul = 0;
    std::int32_t Niveaux = 0;
    std::int32_t Courant = 0;
    bool ClasseEditable = true;
    bool AgeDisponible = true;
    // Compares member by member, so a field added here joins the comparisons by itself, provided
    // Lire fills it.
    bool operator==(const Disposition&) const = default;
};

// The results of the getters are not checked: a value that is absent leaves the default in place,
// and the comparison of two layouts then shows it.
Disposition Lire(IPersistanceColonnes& M) {
    Disposition d;
    d.ParRang = M.ListeColonnesParRang();
    d.Visibles = M.ListeColonnesVisibles();
    M.GetTailleEnPX(u"Nom", d.LargeurA144, 144);
    M.GetTailleEnMM(u"Nom", d.MM);
    d.Tri1 = M.GetNomColonneDeTri(1);
    M.GetSensDeTri(1, d.Sens1);
    M.GetCumul(d.Cumul);
    M.GetNiveaux(d.Niveaux, d.Courant);
    M.GetEditable(u"Classe", d.ClasseEditable);
    M.GetDisponible(u"Age", d.AgeDisponible);
    return d;
}

// Copies the whole content from the start of the memory, whatever the current position of the
// stream.
Octets OctetsDe(TMemoryStream& AFlux) {
    return Octets(AFlux.Memoire(), AFlux.Memoire() + AFlux.GetSize());
}

TEST(PUSerialisationColonnes, EcritePuisRelueDansUneAutreElleGardeLesMemesColonnes) {
    TPUTenue source = NouvellePU();
    RemplirColonnes(*source->PersistanceColonnes);
    TPUTenue autre = NouvellePU(u"ListeProfesseurs");
    autre->PersistanceColonnes->SetRang(u"Matiere", 1);

    // Two customisations one after the other, then something else: each
    // reads exactly its own bytes.
    TMemoryStream flux;
    {
        // The writer lives in its own block and is gone before the stream is rewound and read.
        Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), &flux);
        source->Ecrire(f.get());
        autre->Ecrire(f.get());
        // A marker after the two customisations: if either reading took one byte too many or too
        // few, this integer would not come back as 1234.
        f->WriteInteger(1234);
    }
    // Writing left the position at the end, so reading must first return to the start.
    flux.SetPosition(0);

    TPUTenue relue = NouvellePU();
    TPUTenue autreRelue = NouvellePU(u"ListeProfesseurs");
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), &flux);
    // The stream holds no index that these calls use, so the customisations are read in the order
    // they were written.
    relue->Lire(f.get());
    autreRelue->Lire(f.get());
    EXPECT_EQ(f->ReadInteger(), 1234);

    // By rank: Classe 1, Nom 2, Age 3. Age is missing from the visible ones because it was hidden.
    // The width of 225 is 150 * 144 / 96, while the 380 of the millimetre size comes back as it
    // was set. Nom is the first sort column, in direction -1.
    const Disposition attendue{{u"Classe", u"Nom", u"Age"},
                               {u"Classe", u"Nom"},
                               225,
                               380,
                               u"Nom",
                               -1,
                               1,
                               2,
                               1,
                               false,
                               false};
    // The source is checked too: writing must leave its layout as it was.
    EXPECT_EQ(Lire(*source->PersistanceColonnes), attendue);
    EXPECT_EQ(Lire(*relue->PersistanceColonnes), attendue);
    EXPECT_EQ(autreRelue->PersistanceColonnes->ListeColonnesParRang(),
              std::vector<String>{u"Matiere"});
}

TEST(PUSerialisationColonnes, UnFluxTronqueLeveEtLaisseLesColonnesEnPlace) {
    TPUTenue source = NouvellePU();
    RemplirColonnes(*source->PersistanceColonnes);
    TMemoryStream ecrit;
    {
        Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), &ecrit);
        source->Ecrire(f.get());
    }
    const Octets octets = OctetsDe(ecrit);

    TPUTenue cible = NouvellePU();
    IPersistanceColonnes& m = *cible->PersistanceColonnes;
    // The target starts with a layout unlike the one in the stream, in resolution as well as in
    // columns, so a partial reading would be visible.
    m.SetDPIMemorise(120);
    m.SetRang(u"Ancienne", 1);
    m.SetVisible(u"Ancienne", true);
    const Disposition avant = Lire(m);
    // Cuts at nothing, within the first bytes, halfway and one byte before the end. The last is
    // the hardest: almost all the layout has been read when the refusal comes.
    for (const std::size_t taille :
         {std::size_t{0}, std::size_t{5}, octets.size() / 2, octets.size() - 1}) {
        TMemoryStream flux;
        flux.Write(octets.data(), static_cast<std::int64_t>(taille));
        flux.SetPosition(0);
        Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), &flux);
        // The same target serves for each cut, so a layout damaged by one refusal would also spoil
        // the checks that follow.
        EXPECT_THROW(cible->Lire(f.get()), Exception) << taille << " bytes";
        EXPECT_EQ(Lire(m), avant) << taille << " bytes";
        EXPECT_TRUE(m.ColonneExiste(u"Ancienne")) << taille << " bytes";
    }
}

TEST(PUSerialisationColonnes, ViderOteToutesLesColonnes) {
    TPUTenue pu = NouvellePU();
    RemplirColonnes(*pu->PersistanceColonnes);
    pu->Vider();
    EXPECT_TRUE(pu->PersistanceColonnes->EstVide());
    // The columns are put back before Initialiser is tried; on a store still empty from Vider the
    // last check would prove nothing.
    RemplirColonnes(*pu->PersistanceColonnes);
    pu->Initialiser();
    EXPECT_TRUE(pu->PersistanceColonnes->EstVide());
}

// The store is reference counted: the customisation holds one reference, and tenu, declared
// outside the block, holds another that keeps the store alive after the customisation is released.
TEST(PUSerialisationColonnes, LeMagasinSurvitALaPersonnalisationQuiLeTient) {
    RefPtr<IPersistanceColonnes> tenu;
    {
        TPUTenue pu = NouvellePU();
        tenu = pu->PersistanceColonnes;
        tenu->SetRang(u"Nom", 1);
    }
    EXPECT_EQ(tenu->ListeColonnesParRang(), std::vector<String>{u"Nom"});
}

// A container that declares one family of customisations: the class, the name pattern and the
// object that makes the instances. GetPUMultiple relies on this declaration to create one by name.
class TPersonnalisationsListes : public TPersonnalisationsUtilisateur_ {
protected:
    void DeclarerPersonnalisations() override {
        DeclarerPUMultiple(
            &TPUSerialisationColonnes::ClasseStatique(), {u"Liste*"},
            RefPtr<IInstanciateurPU>(Creer<TInstanciateurPUSerialisationColonnes>()));
    }
};

TEST(PUSerialisationColonnes, LeConteneurLesCreeParLeurNom) {
    auto conteneur = CreerPersonnalisations<TPersonnalisationsListes>();
    auto* pu = dynamic_cast<TPUSerialisationColonnes*>(conteneur->GetPUMultiple(
        &TPUSerialisationColonnes::ClasseStatique(), {u"Console", u"ListeEleves"}, false, true));
    // Asserted because the pointer is used just below; the dynamic_cast also gives null if the
    // container made an object of another class.
    ASSERT_NE(pu, nullptr);
    // The parts of the name are joined with "/". The joined name can then be given as a single
    // part, and the next request finds the same object with it.
    EXPECT_EQ(pu->GetNom(), u"Console/ListeEleves");
    pu->PersistanceColonnes->SetRang(u"Nom", 1);
    EXPECT_EQ(conteneur->GetPUMultiple(&TPUSerialisationColonnes::ClasseStatique(),
                                       {u"Console/ListeEleves"}, false, false),
              pu);
    EXPECT_EQ(pu->PersistanceColonnes->ListeColonnesParRang(), std::vector<String>{u"Nom"});

    // Without a name, the class name.
    TPUTenue anonyme(Creer<TPUSerialisationColonnes>(String()));
    EXPECT_EQ(anonyme->GetNom(), u"TPUSerialisationColonnes");
}

}  // namespace
}  // namespace vx
