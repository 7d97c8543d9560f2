// The typed options registry: discovery of a record's options, the text of
// each option, editing, the options file (what is written, what is refused
// and deleted, what is asked), the dynamic-options text and start-up
// loading of declared sets.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/OptionsWrapperRTTI.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"
#include "serialisation/tests/OptionsEssai.vxd.h"
#include "serialisation/tests/OutilsOptions.h"
#include "serialisation/xml/SauvegardeurXML.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using V = TypeValeurProp;

// Used both as the starting content of the variable and as the defaults given to the wrapper, so
// that a fresh set counts as unmodified. The braces zero whatever is not assigned here, such as
// trace.actif.
TypeOptionsEssai DefautsEssai() {
    TypeOptionsEssai d{};
    d.Nombre = 7;
    d.Reel = 37200.75;  // 2001-11-05 18:00
    d.Couleur = ceVert;
    d.Couleurs = {ceRouge, ceBleu};
    d.Texte = u"abc";
    d.Grand = 99999999999;
    d.Adresse = u"https://production";
    d.Cle = u"s3cret";
    return d;
}

// The live variables that the wrappers read and write. They outlast each test, so SetUp has to put
// them back.
TypeOptionsEssai gEssai = DefautsEssai();
TypeOptionsTraceEssai gTrace{};

class TOptionsEssai : public TOptionsWrapperRTTI<TypeOptionsEssai> {
public:
    // Gives the wrapper the address of the live variable, for reading and applying, and a separate
    // copy of the defaults, for comparison.
    TOptionsEssai() { InitialiserRTTI(&gEssai, DefautsEssai()); }
};
class TOptionsTraceEssai : public TOptionsWrapperRTTI<TypeOptionsTraceEssai> {
public:
    TOptionsTraceEssai() { InitialiserRTTI(&gTrace, TypeOptionsTraceEssai{}); }
};

// An editing service that answers with a given value.
class TSaisieEssai : public Implements<TObjetInterfacable, IOptionSaisiesDiverses> {
public:
    bool SaisirValeur(TypeValeurProp& AValeur, const String& ACaption, TObject*,
                      const TypeListe<String>& AListeEnum, std::int32_t AMinEnum) override {
        ++Appels;
        Caption = ACaption;
        Noms = AListeEnum.Count();
        MinEnum = AMinEnum;
        // AValeur changes only on acceptance, so a refusal can be checked by the value staying as
        // it was.
        if (Accepter) AValeur = Nouvelle;
        return Accepter;
    }
    int Appels = 0;
    String Caption;
    // Minus one means not asked yet, which an empty list of names or a minimum of 0 could not be
    // mistaken for.
    std::int32_t Noms = -1, MinEnum = -1;
    bool Accepter = true;
    V Nouvelle;
};

class OptionsWrapper : public essai::EnvironnementOptionsEssai {
protected:
    void SetUp() override {
        // The base class prepares the folder and services first; only then are the variables
        // reset.
        EnvironnementOptionsEssai::SetUp();
        gEssai = DefautsEssai();
        gTrace = {};
    }
    // Finds an option's number from its path, so the tests do not depend on the numbering. A
    // missing path records a failure and returns -1, and the test carries on with that number.
    static std::int32_t Numero(const TOptionsWrapper& O, const String& APath) {
        for (std::int32_t i = 0; i < O.NbOptions(); ++i)
            if (O.GetStrIdentifiant(i) == APath) return i;
        ADD_FAILURE() << "no option " << Utf16VersUtf8(APath);
        return -1;
    }
};

TEST_F(OptionsWrapper, DecouverteDesOptions) {
    TOptionsEssai o;
    EXPECT_EQ(o.NomOptions(), u"Options Essai");
    std::string chemins;
    for (const auto& opt : o.Opts()) chemins += Utf16VersUtf8(opt.Name) + ";";
    // NonOption has no DeclOption; Lettre is found but of a kind never bound.
    EXPECT_EQ(chemins, "trace.actif;Nombre;Reel;Couleur;Couleurs;Texte;Grand;Adresse;Cle;Lettre;");
    // Offsets count from the start of the outer record. For an option inside a group, the offset
    // of the group and that of the field within it are added.
    EXPECT_EQ(o.Opts()[1].Offset, static_cast<std::int32_t>(offsetof(TypeOptionsEssai, Nombre)));
    EXPECT_EQ(o.Opts()[0].Offset, static_cast<std::int32_t>(offsetof(TypeOptionsEssai, trace) +
                                                            offsetof(TypeTraceEssai, actif)));

    o.Initialiser();
    // Ten options are discovered but nine are bound, Lettre being the one left out.
    EXPECT_EQ(o.NbOptions(), 9);
    struct Cas {
        const char16_t* Path;
        const char16_t* Type;
        const char16_t* Valeur;
        const char16_t* Description;
    };
    // Text forms of the defaults. The date shows only its day: 37200.75 is 37200 days after 30
    // December 1899, so 5 November 2001, and the .75 (18:00) does not appear.
    const Cas cas[] = {
        {u"trace.actif", u"Boolean", u"FALSE", u"activation des traces"},
        {u"Nombre", u"Integer", u"7", u"un entier"},
        {u"Reel", u"TDateTime", u"05/11/2001", u"un réel"},
        {u"Couleur", u"TypeCouleurEssai", u"ceVert", u"une couleur"},
        {u"Couleurs", u"TypeCouleursEssai", u"[ceRouge, ceBleu]", u"des couleurs"},
        {u"Texte", u"STRING", u"abc", u"un texte"},
        {u"Grand", u"Int64", u"99999999999", u"un grand"},
    };
    for (const Cas& c : cas) {
        const std::int32_t n = Numero(o, c.Path);
        EXPECT_EQ(o.GetStrType(n), c.Type) << Utf16VersUtf8(c.Path);
        EXPECT_EQ(o.GetStrValeur(n), c.Valeur) << Utf16VersUtf8(c.Path);
        EXPECT_EQ(o.GetStrDescription(n), c.Description) << Utf16VersUtf8(c.Path);
        EXPECT_TRUE(o.GetEstValeurParDefaut(n));
    }
    V v;
    ASSERT_TRUE(o.ValeurOptions().ChercherValeur(u"Reel", v));
    EXPECT_EQ(v.TypeProp, TypeTypeProp::tvTDateTime);
    // The time of day missing from the text is still in the value.
    EXPECT_DOUBLE_EQ(v.VTDateTime, 37200.75);
    String path;
    // One past the last number is accepted and answers with an empty path instead of throwing.
    o.LireOptionNumero(o.NbOptions(), path, v);
    EXPECT_TRUE(path.empty());
}

TEST_F(OptionsWrapper, ValiderCopieLesValeursDansLesVariables) {
    TOptionsEssai o;
    o.Initialiser();
    o.ValeurOptions().Affecter(u"Nombre", V::DepuisInteger(-4));
    o.ValeurOptions().Affecter(u"Couleur", V::DepuisInteger(ceBleu));
    o.ValeurOptions().Affecter(u"trace.actif", V::DepuisBoolean(true));
    // Assignments so far went to the wrapper's own tree; the live variable changes only with
    // Valider.
    EXPECT_EQ(gEssai.Nombre, 7);
    EXPECT_FALSE(o.GetEstValeurParDefaut(Numero(o, u"Nombre")));
    o.Valider();
    EXPECT_EQ(gEssai.Nombre, -4);
    EXPECT_EQ(gEssai.Couleur, ceBleu);
    EXPECT_TRUE(gEssai.trace.actif);
    // Puts the recorded default, 7, back in the tree in place of -4, so the option counts as
    // unmodified again.
    EXPECT_TRUE(o.AffecterValeurParDefautAOptionNumero(Numero(o, u"Nombre")));
    EXPECT_TRUE(o.GetEstValeurParDefaut(Numero(o, u"Nombre")));
}

TEST_F(OptionsWrapper, LierDeuxFoisUnCheminEstRefuse) {
    TOptionsEssai o;
    o.Initialiser();
    // The tree already holds every path from Initialiser, so binding a second time meets a
    // duplicate at once.
    EXPECT_THROW(o.BindOptions(mlInitWrapper), EListError);
    o.Initialiser();  // empties first
    EXPECT_EQ(o.NbOptions(), 9);
}

TEST_F(OptionsWrapper, OptionInconnueDuJeu) {
    TOptionsEssai o;
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"Options");
    // Builds an Options root holding one Integer named Ajoutee with the value 3, a name the record
    // does not have.
    d->GetDocumentElement()->AppendChild(d->CreateElement(u"Integer").get());
    auto e = d->GetDocumentElement()->GetFirstChild();
    static_cast<IDOMElement*>(e.get())->SetAttribute(u"nom", u"Ajoutee");
    static_cast<IDOMElement*>(e.get())->SetAttribute(u"val", u"3");
    // Must come before the XML is loaded: it empties the tree, and would take the added option
    // away with it.
    o.Initialiser();
    o.FromXMLNode(d->GetDocumentElement().get());
    const std::int32_t n = Numero(o, u"Ajoutee");
    // The option is in the tree, and so has a number and a path, but no field of the record stands
    // behind it. Description and text need that field, and the default needs a recorded value,
    // hence the two kinds of exception.
    EXPECT_THROW(o.GetStrDescription(n), EListError);
    EXPECT_THROW(o.GetStrValeur(n), EListError);
    EXPECT_THROW(o.GetEstValeurParDefaut(n), EExceptionProprieteInexistante);
}

TEST_F(OptionsWrapper, EditionDUneOption) {
    TOptionsEssai o;
    o.Initialiser();
    RefPtr<TSaisieEssai> saisie(Creer<TSaisieEssai>());
    // Without an editing service a Boolean is still toggled; another kind is refused.
    EXPECT_TRUE(o.EditerOptionNumero(Numero(o, u"trace.actif"), nullptr));
    // The fallback given to Get is the opposite of the expected value, here and in the next such
    // check, so a missing option could not pass for a correct one.
    EXPECT_TRUE(o.ValeurOptions().Get(u"trace.actif", false));
    EXPECT_THROW(o.EditerOptionNumero(Numero(o, u"Nombre"), nullptr), Exception);

    o.SetOptionSaisiesDiverses(RefPtr<IOptionSaisiesDiverses>(saisie.get()));
    EXPECT_TRUE(o.EditerOptionNumero(Numero(o, u"trace.actif"), nullptr));
    EXPECT_FALSE(o.ValeurOptions().Get(u"trace.actif", true));
    // Even with a service present, a Boolean is toggled without asking it.
    EXPECT_EQ(saisie->Appels, 0);

    saisie->Nouvelle = V::DepuisInteger(ceRouge);
    EXPECT_TRUE(o.EditerOptionNumero(Numero(o, u"Couleur"), nullptr));
    EXPECT_EQ(saisie->Caption, u"Modification de Couleur (TypeCouleurEssai)");
    // The service receives the names of the enumeration to choose from, three of them, the first
    // having the value 0.
    EXPECT_EQ(saisie->Noms, 3);
    EXPECT_EQ(saisie->MinEnum, 0);
    EXPECT_EQ(o.GetStrValeur(Numero(o, u"Couleur")), u"ceRouge");

    saisie->Accepter = false;
    // The answer is true although the user declined, so the result does not tell whether the value
    // changed; the value itself has to be compared.
    EXPECT_TRUE(o.EditerOptionNumero(Numero(o, u"Nombre"), nullptr));
    EXPECT_EQ(saisie->Caption, u"Modification de Nombre (Integer)");
    EXPECT_EQ(o.ValeurOptions().Get(u"Nombre", 0), 7);
    EXPECT_EQ(gEssai.Couleur, ceVert);  // edits stay in the tree until Valider
}

TEST_F(OptionsWrapper, LesSecretsNeSontPasTraces) {
    TOptionsEssai o;
    o.Initialiser();
    // Options still at their defaults are left out, so an untouched set gives an empty text.
    EXPECT_EQ(o.TexteTrace(), u"");
    o.ValeurOptions().Affecter(u"Cle", V::DepuisString(u"autre-secret"));
    o.ValeurOptions().Affecter(u"Nombre", V::DepuisInteger(8));
    const std::string trace = Utf16VersUtf8(o.TexteTrace());
    // The modified key is named but its value is replaced by stars, so the text shows that it
    // changed without showing to what.
    EXPECT_EQ(trace, "Cle=***\r\nNombre=8\r\n");
}

TEST_F(OptionsWrapper, FichierDUneOptionDansUnGroupe) {
    TOptionsTraceEssai o;
    o.Initialiser();
    EXPECT_EQ(o.NbOptions(), 1);
    EXPECT_EQ(o.GetStrIdentifiant(0), u"trace.actif");
    ASSERT_TRUE(o.ToFile());
    // The file takes its name from the title of the set, inside the options folder.
    EXPECT_EQ(o.FichierSauvegarde(), Utf8VersUtf16((Dossier / "Options Trace Essai.xml").string()));
    std::string texte = Lire(Fichier("Options Trace Essai"));
    // Three bytes of UTF-8 byte order mark, then the XML declaration.
    ASSERT_TRUE(texte.starts_with("\xEF\xBB\xBF<?xml"));
    std::string compact;
    // Removes line ends and tabs after the declaration, so that the comparison bears on the
    // elements and not on the layout.
    for (char c : texte.substr(texte.find("?>") + 2))
        if (c != '\r' && c != '\n' && c != '\t') compact += c;
    // Each part of a path but the last becomes an enclosing Proprietes element: trace.actif gives
    // a Boolean named actif inside trace. False is written as 0.
    EXPECT_EQ(compact,
              "<Options><Proprietes nom=\"trace\"><Boolean nom=\"actif\" "
              "val=\"0\"/></Proprietes></Options>");
}

TEST_F(OptionsWrapper, EcritureImpossibleSignalee) {
    TOptionsTraceEssai o;
    o.Initialiser();
    // The options folder is a file: nothing can be written below it.
    Ecrire(Dossier / "bloque", "x");
    EnvironnementOptions::DefinirDossierOptions(
        Utf8VersUtf16((Dossier / "bloque" / "sous").string()));
    // The failure is reported by the result, not by an exception.
    EXPECT_FALSE(o.ToFile());
    EnvironnementOptions::DefinirDossierOptions(
        Utf8VersUtf16((Dossier / "nouveau" / "sous").string()));
    // The folders nouveau and sous do not exist yet; writing creates them both.
    EXPECT_TRUE(o.ToFile());
    EXPECT_TRUE(fs::exists(Dossier / "nouveau" / "sous" / "Options Trace Essai.xml"));
    EXPECT_TRUE(o.DeleteFile());
    EXPECT_FALSE(fs::exists(Dossier / "nouveau" / "sous" / "Options Trace Essai.xml"));
}

TEST_F(OptionsWrapper, LectureDUnFichier) {
    struct Cas {
        const char* Nom;
        std::string Contenu;
        bool Resultat;
        bool Supprime;
    };
    const std::string tete = "<?xml version=\"1.0\"?><Options>";
    // In the valid file, the set is 64 hexadecimal digits, so 32 bytes, one bit per possible
    // element. The first byte, 02, has only bit 1 on, which is ceVert. A Boolean of -1 reads as
    // true.
    const Cas cas[] = {
        {"valide",
         tete +
             "<Proprietes nom=\"trace\"><Boolean nom=\"actif\" val=\"-1\"/></Proprietes>"
             "<Integer nom=\"Nombre\" val=\"12\"/><Set nom=\"Couleurs\">02" +
             std::string(62, '0') + "</Set></Options>",
         true, false},
        // trace.actif comes first and fits: it must not be applied either.
        {"entier en texte",
         tete + "<Proprietes nom=\"trace\"><Boolean nom=\"actif\" val=\"-1\"/></Proprietes>"
                "<String nom=\"Nombre\">12</String></Options>",
         false, true},
        {"groupe en valeur",
         tete + "<Integer nom=\"Nombre\" val=\"12\"/><Integer nom=\"trace\" val=\"1\"/></Options>",
         false, true},
        {"xml mal forme", tete + "<Integer nom=\"Nombre\" val=\"12\"></Options>", false, true},
        {"vide", "", false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A case that succeeds changes the live variable, which would otherwise spoil the next
        // one.
        gEssai = DefautsEssai();
        const auto fichier = Dossier / "lu.xml";
        Ecrire(fichier, c.Contenu);
        TOptionsEssai o;
        EXPECT_EQ(o.FromFile(Utf8VersUtf16(fichier.string())), c.Resultat);
        // A file that does not fit the options is deleted, so it is not met again at the next
        // start. One that was read stays.
        EXPECT_EQ(fs::exists(fichier), !c.Supprime);
        if (c.Resultat) {
            EXPECT_TRUE(gEssai.trace.actif);
            EXPECT_EQ(gEssai.Nombre, 12);
            EXPECT_TRUE(gEssai.Couleurs.Contient(ceVert));
            EXPECT_FALSE(gEssai.Couleurs.Contient(ceRouge));
            EXPECT_EQ(gEssai.Texte, u"abc");  // absent from the file
        } else {
            // Loading is all or nothing: what came before the bad element is not applied either.
            EXPECT_FALSE(gEssai.trace.actif);
            EXPECT_EQ(gEssai.Nombre, 7);
        }
        // Neither reading nor refusing may open a message box here.
        EXPECT_TRUE(Afficheur->Boites.empty());
    }
    TOptionsEssai o;
    // No file at all gives the same false as a bad one.
    EXPECT_FALSE(o.FromFile(Utf8VersUtf16((Dossier / "absent.xml").string())));
}

TEST_F(OptionsWrapper, ElementInconnuPropageSansRienChanger) {
    const auto fichier = Dossier / "lu.xml";
    Ecrire(fichier,
           "<Options><Integer nom=\"Nombre\" val=\"12\"/><Entier nom=\"x\" val=\"1\"/></Options>");
    TOptionsEssai o;
    o.Initialiser();
    o.ValeurOptions().Affecter(u"Texte", V::DepuisString(u"en cours"));
    // An unknown element name raises an exception, whereas a known element of the wrong kind
    // answers false and has its file deleted. Here the file stays.
    EXPECT_THROW(o.FromFile(Utf8VersUtf16(fichier.string())), EExceptionSauvegardeurXML);
    EXPECT_EQ(gEssai.Nombre, 7);
    // The edit made before the read is still in the tree, so a failed load must not leave it
    // emptied or half replaced.
    EXPECT_EQ(o.ValeurOptions().GetAvecException(u"Texte").VersString(), u"en cours");
    EXPECT_TRUE(fs::exists(fichier));
}

TEST_F(OptionsWrapper, QuestionSansParametres) {
    const auto fichier = Dossier / "lu.xml";
    const std::string contenu = "<Options><Integer nom=\"Nombre\" val=\"12\"/></Options>";
    Ecrire(fichier, contenu);
    // In this state FromFile asks the user before reading, which the earlier tests of reading did
    // not see.
    EnvironnementOptions::DefinirProgrammeAvecParametres(false);
    TOptionsEssai o;
    Afficheur->Reponse = IDNO;
    // A refusal counts as not read: false, with the variable left at 7.
    EXPECT_FALSE(o.FromFile(Utf8VersUtf16(fichier.string())));
    EXPECT_EQ(gEssai.Nombre, 7);
    ASSERT_EQ(Afficheur->Boites.size(), 1u);
    EXPECT_EQ(Afficheur->Boites[0].Titre, u"");
    // The mask keeps the kind of buttons and the icon, so other style flags may vary without
    // failing the test.
    EXPECT_EQ(Afficheur->Boites[0].Style & (MB_TYPEMASK | MB_ICONSTOP), MB_YESNO | MB_ICONSTOP);
    EXPECT_EQ(
        Utf16VersUtf8(Afficheur->Boites[0].Texte),
        "Voulez-vous lire le fichier xml (TOptionsEssai) d'options alors que le logiciel a été "
        "compilé en mode release\r\net que le fichier xml ne contient pas forcément les options de "
        "production ?");
    // The earlier answer is not remembered: the same wrapper asks again, which makes the second
    // box counted below.
    Afficheur->Reponse = IDYES;
    EXPECT_TRUE(o.FromFile(Utf8VersUtf16(fichier.string())));
    EXPECT_EQ(gEssai.Nombre, 12);
    EXPECT_EQ(Afficheur->Boites.size(), 2u);
}

TEST_F(OptionsWrapper, OptionsSensiblesHorsDebug) {
    const auto fichier = Dossier / "lu.xml";
    Ecrire(fichier,
           "<Options><String nom=\"Adresse\">https://ailleurs</String><Integer nom=\"Nombre\" "
           "val=\"12\"/></Options>");
    for (bool autorisees : {false, true}) {
        SCOPED_TRACE(autorisees);
        gEssai = DefautsEssai();
        EnvironnementOptions::DefinirOptionsSensiblesAutorisees(autorisees);
        TOptionsEssai o;
        // A sensitive option that is not allowed is skipped without failing the read: the result
        // is true and Nombre is applied in both passes.
        ASSERT_TRUE(o.FromFile(Utf8VersUtf16(fichier.string())));
        EXPECT_EQ(gEssai.Nombre, 12);
        EXPECT_EQ(gEssai.Adresse, autorisees ? u"https://ailleurs" : u"https://production");
    }
}

TEST_F(OptionsWrapper, FichierDuJeuReserveAuxAdministrateurs) {
    // The test needs a folder and files that belong to root, which an ordinary user cannot create.
    if (!Administrateur()) GTEST_SKIP() << "only root owns an administrators' folder";
    Ecrire(Fichier("Options Essai"), "<Options><Integer nom=\"Nombre\" val=\"12\"/></Options>");
    struct Cas {
        const char* Nom;
        fs::perms Dossier, Fichier;
        bool Lu;
    };
    const auto rwx = fs::perms::owner_all;
    const auto rw = fs::perms::owner_read | fs::perms::owner_write;
    // Who may write decides, in the folder as well as in the file. The last case gives others the
    // right to read the file and is still accepted.
    const Cas cas[] = {
        {"dossier ouvert a tous", rwx | fs::perms::others_all, rw, false},
        {"fichier modifiable par le groupe", rwx, rw | fs::perms::group_write, false},
        {"reserve", rwx | fs::perms::group_read | fs::perms::others_exec,
         rw | fs::perms::others_read, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        gEssai = DefautsEssai();
        // Each case sets both modes in full, so nothing is left over from the previous one.
        fs::permissions(Dossier.Chemin(), c.Dossier);
        fs::permissions(Fichier("Options Essai"), c.Fichier);
        TOptionsEssai o;
        EXPECT_EQ(o.FromFile(u""), c.Lu);
        EXPECT_EQ(gEssai.Nombre, c.Lu ? 12 : 7);
        // A file refused for its permissions is left in place, unlike one whose content does not
        // fit.
        EXPECT_TRUE(fs::exists(Fichier("Options Essai")));
    }
    // A link to a file that others may write is judged by its target.
    const auto cible = Dossier / "cible.xml";
    Ecrire(cible, "<Options/>");
    fs::permissions(cible, rw | fs::perms::others_write);
    // The name must be free, since creating a link over an existing file fails. The folder still
    // has the mode of the accepted case, so only the target can cause the refusal.
    fs::remove(Fichier("Options Essai"));
    fs::create_symlink(cible, Fichier("Options Essai"));
    TOptionsEssai o;
    EXPECT_FALSE(o.FromFile(u""));
}

TEST_F(OptionsWrapper, FluxXMLOptionsDeDeuxJeux) {
    TOptionsEssai essai;
    TOptionsTraceEssai trace;
    // Changed after the wrappers were built. Asking for initialisation makes them read the
    // variables again, so the text must show 21.
    gEssai.Nombre = 21;
    const String texte = ServiceASOptionsDynamiquesServeur::FluxXMLOptions({&trace, &essai}, true);
    auto d = CreerDocumentDOM();
    d->LoadXML(texte);
    auto racine = d->GetDocumentElement();
    EXPECT_EQ(racine->GetNodeName(), u"root");
    const auto fils = racine->GetChildNodes();
    // One element per set, in the order of the list given.
    ASSERT_EQ(fils.size(), 2u);
    EXPECT_EQ(TXMLUtils::ValeurAttribut(fils[0].get(), u"nom"), u"Options Trace Essai");
    EXPECT_EQ(TXMLUtils::ValeurAttribut(fils[1].get(), u"nom"), u"Options Essai");
    EXPECT_EQ(fils[0]->GetNodeName(), u"optionsdyn");
    EXPECT_EQ(TXMLUtils::ValeurInt(fils[1].get(), u"Integer[@nom='Nombre']/@val", 0), 21);

    // Without initialisation the edited values are applied, then written.
    essai.ValeurOptions().Affecter(u"Nombre", V::DepuisInteger(22));
    // Set apart from the edited 22, to show that the value goes from the tree to the variable and
    // not the other way.
    gEssai.Nombre = 0;
    const String apres = ServiceASOptionsDynamiquesServeur::FluxXMLOptions({&essai}, false);
    EXPECT_EQ(gEssai.Nombre, 22);
    EXPECT_NE(apres.find(u"<Integer nom=\"Nombre\" val=\"22\"/>"), String::npos);
}

TEST_F(OptionsWrapper, ChargementDesJeuxDeclares) {
    if (!Administrateur()) GTEST_SKIP() << "only root owns an administrators' folder";
    Ecrire(Fichier("Options Essai"), "<Options><Integer nom=\"Nombre\" val=\"31\"/></Options>");
    // Here trace is a value while the record has a group of that name, so this file cannot be
    // applied.
    Ecrire(Fichier("Options Trace Essai"), "<Options><Integer nom=\"trace\" val=\"1\"/></Options>");
    TOptionsWrapper::Declarer<TOptionsTraceEssai>();
    TOptionsWrapper::Declarer<TOptionsEssai>();
    TOptionsWrapper::Declarer<TOptionsEssai>();
    // Three declarations but two classes: repeating one has no effect.
    EXPECT_EQ(TOptionsWrapper::NbClassesDeclarees(), 2);
    TOptionsWrapper::ChargerOptionsDeclarees();
    // Loading empties the list of declared classes.
    EXPECT_EQ(TOptionsWrapper::NbClassesDeclarees(), 0);
    // The set that failed was declared first, so its failure did not stop the loading of the next.
    EXPECT_EQ(gEssai.Nombre, 31);
    EXPECT_FALSE(fs::exists(Fichier("Options Trace Essai")));  // did not fit: deleted
}

}  // namespace
}  // namespace vx
