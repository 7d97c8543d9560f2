// Functional rights of groups: the two forms and their mapping, the fixed
// sets, the rights read from a group or for a user, and the teachers' and
// students' entries of the profiles' rights trees.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

#include "database/base/TransactionBaseXi.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/proxies/ProxyServiceInvocable.h"
#include "testing/VerificationExceptions.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/droits/GestionDroitsFonctionnelsAdmin.h"
#include "users/droits/TUAadminModifEnseignants.h"
#include "users/droits/TUAadminModifEtudiants.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::tests {
namespace {

using Plages = std::vector<std::pair<int, int>>;

// Expands inclusive ranges into single numbers, in the order given: {{1, 1}, {3, 5}} gives 1, 3,
// 4, 5. Nothing is sorted or deduplicated, so ranges must be written ascending and disjoint to
// compare equal with the vector read from a set.
std::vector<int> Elements(const Plages& APlages) {
    std::vector<int> r;
    for (const auto& [a, b] : APlages)
        for (int n = a; n <= b; ++n) r.push_back(n);
    return r;
}

// Lists the members of a set in ascending order by trying every possible element. The counter is
// an int because a std::uint8_t would wrap from 255 back to 0 and the loop would not end.
std::vector<int> Elements(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
    std::vector<int> r;
    for (int n = 0; n < 256; ++n)
        if (AEnsemble.Contient(static_cast<std::uint8_t>(n))) r.push_back(n);
    return r;
}

// A set holding all 256 values, including 0 and the elements no field shows, so that whatever is
// absent from a result was removed by the code under test.
TypeEnsembleDroitsFonctionnels Tout() {
    TypeEnsembleDroitsFonctionnels e;
    for (int n = 0; n < 256; ++n) e.Inclure(static_cast<std::uint8_t>(n));
    return e;
}

// The fields whose element lies in the set.
std::vector<int> ChampsVrais(const TypeDroitsFonctionnelsAdmin& ADroits) {
    // Collects the indices of the true fields, ascending, so that a whole record can be compared
    // with a short list and a mismatch prints the fields concerned.
    std::vector<int> r;
    for (int c = 0; c < TypeDroitsFonctionnelsAdmin::kNombreChamps; ++c)
        if (ADroits.Champs[c]) r.push_back(c);
    return r;
}

// Translates a set into the fields that show it, through the table. An element of 0 in the table
// means that the field stands for none, so such a field is skipped even when the set itself
// contains 0, as Tout() does.
std::vector<int> ChampsDe(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
    std::vector<int> r;
    for (int c = 0; c < TypeDroitsFonctionnelsAdmin::kNombreChamps; ++c) {
        const std::uint8_t e = ElementDeChampDroitFonctionnel[c];
        if (e != 0 && AEnsemble.Contient(e)) r.push_back(c);
    }
    return r;
}

// Checks the table as a whole, then by points. The ranges below hold 130 elements; with the two
// fields that have none, the comparison holds for a record of 132 fields, indices 0 to 131.
TEST(DroitsFonctionnels, ChaqueChampSaufDeuxDesigneUnElementDistinct) {
    // The elements the record shows, as listed beside the mapping.
    const std::vector<int> montres = Elements({{1, 1},
                                               {3, 28},
                                               {30, 53},
                                               {55, 87},
                                               {100, 104},
                                               {151, 179},
                                               {181, 182},
                                               {184, 192},
                                               {220, 220}});
    std::vector<int> elements;
    for (int c = 0; c < TypeDroitsFonctionnelsAdmin::kNombreChamps; ++c) {
        // These two are checked apart and kept out of the list: their two zeros would otherwise
        // appear as a repeated element and break the comparison with the expected ranges.
        if (c == 122 || c == 123) {
            EXPECT_EQ(ElementDeChampDroitFonctionnel[c], 0) << "champ " << c;
            continue;
        }
        elements.push_back(ElementDeChampDroitFonctionnel[c]);
    }
    // The table is in field order, not element order: field 0 gives 1 but field 4 already gives
    // 100. Sorting is what makes it comparable with the ascending ranges.
    std::sort(elements.begin(), elements.end());
    EXPECT_EQ(elements, montres);  // sorted and equal: each element once

    // A few fields read straight from the table.
    const std::vector<std::pair<int, int>> points{
        {0, 1},   {4, 100},   {17, 192},  {29, 190}, {39, 103},  {64, 191}, {72, 153},
        {79, 85}, {111, 220}, {115, 104}, {121, 84}, {124, 184}, {131, 87}};
    // The sorted comparison would still pass if two fields had exchanged their elements. These
    // pairs tie given fields to given elements, among them the fields that break the ascending
    // order.
    for (const auto& [champ, element] : points)
        EXPECT_EQ(ElementDeChampDroitFonctionnel[champ], element) << "champ " << champ;
}

// Record to set and back must give the same record. The generator has a fixed seed, so the same
// fifty records are drawn at each run and a failure can be reproduced from its trial number.
TEST(DroitsFonctionnels, LeRecordFaitLAllerRetourSaufLesDeuxChampsSansElement) {
    std::mt19937 alea(42);
    for (int essai = 0; essai < 50; ++essai) {
        TypeDroitsFonctionnelsAdmin r;
        for (bool& champ : r.Champs) champ = (alea() & 1) != 0;
        // Cleared before the comparison because the set has no element to carry them: left true at
        // random, they would come back false and the records would differ.
        r.Champs[122] = r.Champs[123] = false;
        EXPECT_EQ(DroitsDepuisEnsemble(EnsembleDepuisDroits(r)), r) << "essai " << essai;
    }
    // Fields 122 and 123 stand for nothing: they do not survive.
    TypeDroitsFonctionnelsAdmin r;
    r.Champs[122] = r.Champs[123] = true;
    EXPECT_TRUE(EnsembleDepuisDroits(r).EstVide());
    EXPECT_TRUE(ChampsVrais(DroitsDepuisEnsemble(EnsembleDepuisDroits(r))).empty());
}

// The opposite trip, from a full set to a record and back, loses each element that has no field.
// Of 256 values 130 return, so the ranges listed here hold the other 126.
TEST(DroitsFonctionnels, LEnsembleNeGardeQueLesElementsMontres) {
    const TypeEnsembleDroitsFonctionnels retour =
        EnsembleDepuisDroits(DroitsDepuisEnsemble(Tout()));
    std::vector<int> absents;
    for (int n = 0; n < 256; ++n)
        if (!retour.Contient(static_cast<std::uint8_t>(n))) absents.push_back(n);
    EXPECT_EQ(absents, Elements({{0, 0},
                                 {2, 2},
                                 {29, 29},
                                 {54, 54},
                                 {88, 99},
                                 {105, 150},
                                 {180, 180},
                                 {183, 183},
                                 {193, 219},
                                 {221, 255}}));
}

TEST(DroitsFonctionnels, LesEnsemblesFixes) {
    struct Cas {
        const char* Nom;
        const TypeEnsembleDroitsFonctionnels& Ensemble;
        Plages Attendu;
        // The size is written beside the ranges so that Nombre() is checked on its own account,
        // apart from Contient(). For the first set the ranges give 9 + 28 + 5 + 1 = 43.
        int Nombre;
    };
    const Cas cas[] = {
        {"DroitsPlafondRestreint",
         DroitsPlafondRestreint(),
         {{50, 58}, {60, 87}, {100, 104}, {185, 185}},
         43},
        {"DroitsAdministrateur", DroitsAdministrateur(), {{1, 87}, {150, 192}}, 130},
        {"DroitsPlafondAdministrateur",
         DroitsPlafondAdministrateur(),
         {{1, 87}, {150, 192}, {220, 220}},
         131},
        {"DroitsDefautRestreint",
         DroitsDefautRestreint(),
         {{50, 55}, {62, 65}, {67, 71}, {75, 87}, {100, 104}, {185, 185}},
         34},
        {"DroitsDefautModification",
         DroitsDefautModification(),
         {{1, 33},
          {38, 40},
          {42, 65},
          {67, 71},
          {73, 73},
          {75, 87},
          {150, 153},
          {155, 161},
          {164, 172},
          {175, 178},
          {180, 180},
          {183, 183},
          {190, 192}},
         108},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Elements(c.Ensemble), Elements(c.Attendu)) << c.Nom;
        EXPECT_EQ(c.Ensemble.Nombre(), c.Nombre) << c.Nom;
    }
}

// Restricted modification and consultation share one default set. An administration group starts
// from DroitsAdministrateur(), without element 220, which is in the ceiling alone: a group can be
// given it but does not begin with it.
TEST(DroitsFonctionnels, DroitsParDefautSelonLAutorisation) {
    EXPECT_EQ(DroitsFonctionnelsParDefaut(GA_Admin), DroitsAdministrateur());
    EXPECT_EQ(DroitsFonctionnelsParDefaut(GA_Modif), DroitsDefautModification());
    EXPECT_EQ(DroitsFonctionnelsParDefaut(GA_ModifRestreinte), DroitsDefautRestreint());
    EXPECT_EQ(DroitsFonctionnelsParDefaut(GA_Consult), DroitsDefautRestreint());
}

// Pins the byte layout: element n is bit n % 8, counted from the lowest, of byte n / 8. So 1 is
// 0x02 in byte 0, 9 is 0x02 in byte 1, and 255 is 0x80 in byte 31. Stored and transmitted rights
// depend on it.
TEST(DroitsFonctionnels, OctetsDeLEnsemble) {
    TypeEnsembleDroitsFonctionnels e;
    e.Inclure(1);
    e.Inclure(9);
    e.Inclure(255);
    Octets attendu(32, 0);
    attendu[0] = 0x02;
    attendu[1] = 0x02;
    attendu[31] = 0x80;
    EXPECT_EQ(OctetsDepuisEnsemble(e), attendu);
    EXPECT_EQ(EnsembleDepuisOctets(attendu), e);

    // Longer: the first 32 bytes. Shorter or empty: the missing bytes are
    // no right, never bytes read past the array.
    Octets long_ = attendu;
    // Adds eight bytes of 0xFF after the 32 that count. If they were read, they could only disturb
    // the set, since an element cannot exceed 255.
    long_.resize(40, 0xFF);
    EXPECT_EQ(EnsembleDepuisOctets(long_), e);
    EXPECT_EQ(Elements(EnsembleDepuisOctets(Octets{0x02, 0x02})), (std::vector<int>{1, 9}));
    EXPECT_TRUE(EnsembleDepuisOctets({}).EstVide());
}

// Runs the rights manager against a small users database. The two helpers start from a record full
// of true values, so a field the manager leaves untouched shows up as a right too many.
class GestionDroitsFonctionnels : public ::testing::Test {
protected:
    // Must stay declared before Droits, whose initialiser uses T.Gestion: members are initialised
    // in the order of their declaration.
    TBaseUTIEssai T;
    RefPtr<IGestionDroitsFonctionnelsAdmin> Droits{
        Creer<TGestionDroitsFonctionnelsAdmin>(T.Gestion)};

    TypeDroitsFonctionnelsAdmin DuGroupe(std::uint32_t AGroupe) {
        TypeDroitsFonctionnelsAdmin r;
        r.Champs.fill(true);  // every field must be written
        Droits->DroitsDuGroupe(r, AGroupe);
        return r;
    }
    TypeDroitsFonctionnelsAdmin DeLUtilisateur(std::uint32_t AUtilisateur, std::uint32_t AServeur) {
        TypeDroitsFonctionnelsAdmin r;
        r.Champs.fill(true);
        Droits->DroitsDeLUtilisateur(r, AUtilisateur, AServeur);
        return r;
    }
};

// Each group here stores all 256 elements, so what is read back is exactly the ceiling of its
// authorisation. This separates the ceiling from the stored rights, which the next test varies.
TEST_F(GestionDroitsFonctionnels, LeGroupeEstPlafonneSelonSonAutorisation) {
    const Octets tout = OctetsDepuisEnsemble(Tout());
    const std::uint32_t admin = T.CreerGroupe(u"Administration", GA_Admin, tout);
    const TypeDroitsFonctionnelsAdmin r = DuGroupe(admin);
    EXPECT_EQ(ChampsVrais(r), ChampsDe(DroitsPlafondAdministrateur()));
    EXPECT_TRUE(r.Champs[111]);
    // Fields 4, 39 and 115 stand for elements 100, 103 and 104. The administrators' ceiling has no
    // element from 100 to 104, whereas the restricted ceiling has them all: the ceilings are not
    // nested in one another.
    for (int champ : {4, 5, 6, 39, 115}) EXPECT_FALSE(r.Champs[champ]) << "champ " << champ;

    const std::uint32_t modif = T.CreerGroupe(u"Modification", GA_Modif, tout);
    // The set that serves as the default of an administration group is the ceiling of a
    // modification group. It differs from the administrators' ceiling by element 220, hence by
    // field 111.
    EXPECT_EQ(ChampsVrais(DuGroupe(modif)), ChampsDe(DroitsAdministrateur()));
    for (TypeGenreAutorisation a : {GA_ModifRestreinte, GA_Consult}) {
        const std::uint32_t g =
            T.CreerGroupe(a == GA_Consult ? u"Consultation" : u"Restreint", a, tout);
        EXPECT_EQ(ChampsVrais(DuGroupe(g)), ChampsDe(DroitsPlafondRestreint())) << int(a);
    }
}

// The answer is the intersection of the stored rights and the ceiling. From {1, 50, 100, 220} the
// modification ceiling, 1 to 87 and 150 to 192, keeps 1 and 50, which are fields 0 and 7.
TEST_F(GestionDroitsFonctionnels, LeGroupeDonneSesDroitsStockes) {
    TypeEnsembleDroitsFonctionnels stockes;
    for (std::uint8_t e : {1, 50, 100, 220}) stockes.Inclure(e);
    const std::uint32_t g = T.CreerGroupe(u"Modification", GA_Modif, OctetsDepuisEnsemble(stockes));
    // 100 and 220 are above a modification profile's ceiling.
    EXPECT_EQ(ChampsVrais(DuGroupe(g)), (std::vector<int>{0, 7}));

    // A new group stores no bytes: no right.
    const std::uint32_t vide = T.CreerGroupe(u"Vide", GA_Admin);
    EXPECT_TRUE(ChampsVrais(DuGroupe(vide)).empty());
    // A group that does not exist raises an error, unlike a group without stored rights, which
    // answers an empty record. Callers can thus tell the two apart.
    AttendreErreur<EExceptionArticleInexistant>([&] { DuGroupe(vide + 1); }, u"Article inexistant");
}

// With no base behind the manager, both readings clear the record and raise nothing. The group
// stores every right and the user is the initial one, so neither answer could be empty if the base
// were still read.
TEST_F(GestionDroitsFonctionnels, SansBaseAucunDroit) {
    const std::uint32_t g =
        T.CreerGroupe(u"Administration", GA_Admin, OctetsDepuisEnsemble(Tout()));
    const std::uint32_t u = T.CreerUtilisateur(u"Martin", u"martin");
    T.Base->Utilisateur->DefinirUtilisateurInitial(u);
    T.Gestion->SansBase();
    EXPECT_TRUE(ChampsVrais(DuGroupe(g)).empty());
    EXPECT_TRUE(ChampsVrais(DeLUtilisateur(u, 1)).empty());
}

// Three ways to a user's rights on one data server: the initial user needs no assignment, an
// assigned user has those of his group there, and a user without a group there has none.
TEST_F(GestionDroitsFonctionnels, DroitsDeLUtilisateurSurUnServeur) {
    const std::uint32_t serveur = T.CreerServeurDonnees(u"Serveur1");
    TypeEnsembleDroitsFonctionnels stockes;
    stockes.Inclure(3);
    stockes.Inclure(60);
    const std::uint32_t g = T.CreerGroupe(u"Modification", GA_Modif, OctetsDepuisEnsemble(stockes));
    const std::uint32_t initial = T.CreerUtilisateur(u"Superviseur", u"sup");
    const std::uint32_t affecte = T.CreerUtilisateur(u"Martin", u"martin");
    const std::uint32_t libre = T.CreerUtilisateur(u"Durand", u"durand");
    T.Base->Utilisateur->DefinirUtilisateurInitial(initial);
    T.Affecter(affecte, serveur, g);

    // The initial user was given no group, yet he receives the whole administrators' ceiling,
    // element 220 (field 111) included.
    const TypeDroitsFonctionnelsAdmin plafond = DeLUtilisateur(initial, serveur);
    EXPECT_EQ(ChampsVrais(plafond), ChampsDe(DroitsPlafondAdministrateur()));
    EXPECT_TRUE(plafond.Champs[111]);
    // The group stores elements 3 and 60, both under the modification ceiling; they are shown by
    // fields 1 and 52.
    EXPECT_EQ(ChampsVrais(DeLUtilisateur(affecte, serveur)), (std::vector<int>{1, 52}));
    // No group on that data server: no right there.
    EXPECT_TRUE(ChampsVrais(DeLUtilisateur(libre, serveur)).empty());
}

// Saving reports failure through its result and not through an exception, whether the service is
// out of reach or the base is absent. A caller must therefore look at the result.
TEST_F(GestionDroitsFonctionnels, UnEnregistrementRefuseRepondFaux) {
    const std::uint32_t g = T.CreerGroupe(u"Modification", GA_Modif);
    TypeDroitsFonctionnelsAdmin r;
    r.Champs[0] = true;
    // The base has no peer: the groups' service cannot be reached.
    bool reponse = true;
    // The variable starts at true, so the false checked next can come from nowhere but the call.
    EXPECT_NO_THROW(reponse = Droits->EnregistrerDroitsDuGroupe(g, r));
    EXPECT_FALSE(reponse);
    T.Gestion->SansBase();
    EXPECT_FALSE(Droits->EnregistrerDroitsDuGroupe(g, r));
}

// The groups' service of the server: notes the rights it receives, or
// refuses them. No other operation is called here.
class TServiceGroupesEssai : public Implements<TObjetInterfacable, IServiceGroupeUtilisateurs> {
public:
    // One accepted call, with the byte array held by value so that it can still be compared after
    // the caller's own array is gone.
    struct Appel {
        std::uint32_t Groupe;
        TypeGenreClientMetier Genre;
        Octets Droits;
    };
    // Holds accepted calls alone: when Refuser is set, the exception leaves ModifierDroits before
    // anything is added.
    std::vector<Appel> Appels;
    bool Refuser = false;

    void ModifierDroits(std::uint32_t AGroupe, TypeGenreClientMetier AGenre,
                        const Octets& ADroits) override {
        if (Refuser) throw Exception(String(u"Modification refusée"));
        Appels.push_back({AGroupe, AGenre, ADroits});
    }

    void Creer(TypeGenreAutorisation, const String&, const TypeConnexionAutoriseeGenreClientMetier&,
               const TypeDroitsGenreClientMetier&, std::uint32_t&) override {
        NonAppele();
    }
    void CreerAvecOrigineCreation(TypeGenreAutorisation, TypeOrigineCreationGroupeUtilisateur,
                                  const String&, const TypeConnexionAutoriseeGenreClientMetier&,
                                  const TypeDroitsGenreClientMetier&, std::uint32_t&) override {
        NonAppele();
    }
    RefPtr<IResultat> DupliquerTableau(const TypeTableauNumeros&, TypeTableauNumeros&,
                                       TypeOptionOperationTableau) override {
        NonAppele();
        return nullptr;
    }
    void ModifierAutorisation(std::uint32_t, TypeGenreAutorisation) override { NonAppele(); }
    void ModifierNom(std::uint32_t, const String&) override { NonAppele(); }
    void ModifierDroitsTousGenresClientMetier(std::uint32_t,
                                              const TypeDroitsGenreClientMetier&) override {
        NonAppele();
    }
    void ModifierConnexionAutorisee(std::uint32_t, TypeGenreClientMetier, bool) override {
        NonAppele();
    }
    void ModifierOptionsDeconnexionAutomatique(std::uint32_t, bool, std::int32_t) override {
        NonAppele();
    }
    void Supprimer(std::uint32_t) override { NonAppele(); }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros&,
                                       TypeOptionOperationTableau) override {
        NonAppele();
        return nullptr;
    }

private:
    // ADD_FAILURE marks the running test as failed without stopping it or throwing, so methods
    // with a result still have to return one after calling this. Output parameters are left as
    // they came.
    static void NonAppele() { ADD_FAILURE() << "operation not expected"; }
};

// Follows a save to the server's service. The base is given an interlocutor whose proxy list holds
// a proxy for the groups' interface, and that proxy leads to the test service, which keeps what it
// receives.
TEST_F(GestionDroitsFonctionnels, LEnregistrementEnvoieLesTrenteDeuxOctetsAuServeur) {
    RefPtr<TInterlocuteur> pair =
        vx::Creer<TInterlocuteur>(0, nullptr, nullptr, true, nullptr, nullptr, false);
    RefPtr<TServiceGroupesEssai> service(vx::Creer<TServiceGroupesEssai>());
    RefPtr<TProxyServiceInvocable> proxy(
        vx::Creer<TProxyServiceInvocable>(IServiceGroupeUtilisateurs::IID, -1, false));
    // The cast selects the IServiceGroupeUtilisateurs side of the object before it becomes a plain
    // IInterface, so that the pointer handed over belongs to the interface whose IID the proxy was
    // created with.
    proxy->SetService(RefPtr<IInterface>(static_cast<IServiceGroupeUtilisateurs*>(service.get())));
    pair->GetListeProxies().AjouterProxy(proxy);
    TSetupBaseXi::SetInterlocuteur(*T.Base, pair, &pair->GetGestionnaireInvocateursMultiples());

    const std::uint32_t g = T.CreerGroupe(u"Modification", GA_Modif);
    TypeDroitsFonctionnelsAdmin r;
    r.Champs[0] = r.Champs[111] = r.Champs[122] = true;  // elements 1 and 220; 122 has none
    EXPECT_TRUE(Droits->EnregistrerDroitsDuGroupe(g, r));
    ASSERT_EQ(service->Appels.size(), 1u);
    EXPECT_EQ(service->Appels[0].Groupe, g);
    EXPECT_EQ(service->Appels[0].Genre, GCM_KLX);
    Octets attendu(32, 0);
    attendu[0] = 0x02;
    // Element 220 = 27 * 8 + 4, so bit 4 of byte 27, which is 0x10. Field 122 was true in the
    // record but leaves no trace in the 32 bytes.
    attendu[27] = 0x10;
    EXPECT_EQ(service->Appels[0].Droits, attendu);

    // This time the service is reached and throws. The save must turn that exception into false,
    // as it does when no service is found.
    service->Refuser = true;
    bool reponse = true;
    EXPECT_NO_THROW(reponse = Droits->EnregistrerDroitsDuGroupe(g, r));
    EXPECT_FALSE(reponse);

    // The base belongs to the fixture and outlives pair, a local of this test. It is detached
    // here, while the interlocutor and the event manager it was given still exist.
    TSetupBaseXi::SetInterlocuteur(*T.Base, nullptr, nullptr);
    pair->GetListeProxies().Vider();
    pair->SetConnecte(false);
}

// Each entry of a tree: its text, and the one field of the rights it sets
// and reads back (none, -1, for a heading); cleared, it leaves none set.
template <class TEntree>
struct CasEntree {
    TEntree Entree;
    const char16_t* Texte;
    int Champ;
};

// TEntree has to be named by the caller, as it cannot be deduced from a nested braced list. Each
// entry starts with a new record, which must be all false for the single expected field to be the
// only one found.
template <class TEntree>
void VerifierTextesEtChamps(std::initializer_list<CasEntree<TEntree>> ACas) {
    for (const CasEntree<TEntree>& c : ACas) {
        EXPECT_EQ(Libelle(c.Entree), String(c.Texte)) << int(c.Entree);
        TypeDroitsFonctionnelsAdmin r;
        EcrireDans(c.Entree, r, true);
        EXPECT_EQ(ChampsVrais(r), c.Champ < 0 ? std::vector<int>{} : std::vector<int>{c.Champ})
            << int(c.Entree);
        // A heading reads false even just after true was written through it, since it has no field
        // to keep the value; an ordinary entry reads back what it wrote.
        EXPECT_EQ(LireDans(c.Entree, r), c.Champ >= 0) << int(c.Entree);
        EcrireDans(c.Entree, r, false);
        EXPECT_TRUE(ChampsVrais(r).empty()) << int(c.Entree);
    }
}

// The fields follow the order creation, deletion, modification (14, 15, 16), while the tree shows
// modification before deletion. The numbers therefore do not rise with the entries; the students
// and the parents follow the same pattern.
TEST(EntreesAdministration, EnseignantsTextesEtChamps) {
    VerifierTextesEtChamps<TypeUA_Modif_Ens>({
        {TUAMEns__Ens_Enseignant, u"Enseignants", -1},
        {TUAMEns_Ens_Creer, u"Créer des enseignants", 14},
        {TUAMEns_Ens_Modif, u"Modifier des enseignants", 16},
        {TUAMEns_Ens_Suppr, u"Supprimer des enseignants", 15},
        {TUAMEns_Ens_Raz_mdp, u"Réinitialiser les mots de passe des enseignants", 17},
        {TUAMEns_Ens_ApportDepassable, u"Autoriser le dépassement de l'apport d'un professeur", 18},
        {TUAMEns__Ens_Personnel, u"Personnels", -1},
        {TUAMEns_Ens_VoirGererPersonnel, u"Afficher l'onglet Personnels", 19},
    });
}

// The entry TUAMEtu_Fin_Editer is missing from the list because it writes two fields, which a
// CasEntree cannot express. It is checked by itself afterwards.
TEST(EntreesAdministration, EtudiantsTextesEtChamps) {
    VerifierTextesEtChamps<TypeUA_Modif_Etu>({
        {TUAMEtu__Etu, u"Étudiants", -1},
        {TUAMEtu_Etu_Creer, u"Créer des étudiants", 26},
        {TUAMEtu_Etu_Modif, u"Modifier des étudiants", 28},
        {TUAMEtu_Etu_Suppr, u"Supprimer des étudiants", 27},
        {TUAMEtu_Etu_Raz_mdp, u"Réinitialiser les mots de passe des étudiants", 29},
        {TUAMEtu__Org, u"Organismes et financements", -1},
        {TUAMEtu_Fin_Consulter, u"Consulter les organismes et les financements", 103},
        {TUAMEtu__Par, u"Parents", -1},
        {TUAMEtu_Par_Creer, u"Créer des parents", 61},
        {TUAMEtu_Par_Modif, u"Modifier des parents", 63},
        {TUAMEtu_Par_Suppr, u"Supprimer des parents", 62},
        {TUAMEtu_Par_Raz_mdp, u"Réinitialiser les mots de passe des parents", 64},
    });
    // Entering bodies and fundings implies consulting them; taking it back
    // leaves the consultation.
    EXPECT_EQ(Libelle(TUAMEtu_Fin_Editer), u"Saisir les organismes et financements");
    TypeDroitsFonctionnelsAdmin r;
    EcrireDans(TUAMEtu_Fin_Editer, r, true);
    EXPECT_EQ(ChampsVrais(r), (std::vector<int>{103, 104}));
    EcrireDans(TUAMEtu_Fin_Editer, r, false);
    EXPECT_EQ(ChampsVrais(r), (std::vector<int>{103}));
}

// The administration tree has its own enumeration, and EnModif gives the matching entry of the
// modification tree, headings included. Texts, reads and writes must then agree in both trees,
// which the second half checks on fields 18 and 62.
TEST(EntreesAdministration, LArbreDAdministrationPasseParLArbreDeModification) {
    EXPECT_EQ(EnModif(TUAAEns__Ens_Enseignant), TUAMEns__Ens_Enseignant);
    EXPECT_EQ(EnModif(TUAAEns_Ens_Suppr), TUAMEns_Ens_Suppr);
    EXPECT_EQ(EnModif(TUAAEns__Ens_Personnel), TUAMEns__Ens_Personnel);
    EXPECT_EQ(EnModif(TUAAEns_Ens_VoirGererPersonnel), TUAMEns_Ens_VoirGererPersonnel);
    EXPECT_EQ(EnModif(TUAAEtu_Fin_Editer), TUAMEtu_Fin_Editer);
    EXPECT_EQ(EnModif(TUAAEtu__Par), TUAMEtu__Par);
    EXPECT_EQ(EnModif(TUAAEtu_Par_Suppr), TUAMEtu_Par_Suppr);

    TypeDroitsFonctionnelsAdmin r;
    r.Champs[18] = true;
    EXPECT_TRUE(LireDans(TUAAEns_Ens_ApportDepassable, r));
    EXPECT_FALSE(LireDans(TUAAEns_Ens_Creer, r));
    EXPECT_EQ(Libelle(TUAAEns_Ens_ApportDepassable),
              u"Autoriser le dépassement de l'apport d'un professeur");

    TypeDroitsFonctionnelsAdmin e;
    EcrireDans(TUAAEtu_Par_Suppr, e, true);
    EXPECT_EQ(ChampsVrais(e), (std::vector<int>{62}));
    EXPECT_EQ(Libelle(TUAAEtu__Org), u"Organismes et financements");
}

}  // namespace
}  // namespace vx::tests
