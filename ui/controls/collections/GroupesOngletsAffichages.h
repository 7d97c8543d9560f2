#pragma once
// The model behind the console's tabs and pages: a tree of display objects,
// each with an identifier, captions, an icon, visibility and activity,
// handlers and an optional sub-collection of its own; every level is a
// collection that knows its current object. The model holds no window: it
// decides which object is current, asks and tells the handlers, and reports
// what changed; the tab control draws one tab per visible object.
//
// Ownership: a collection owns its objects, an object its sub-collection,
// so freeing the top collection frees the tree. An object leaves its
// collection when it is freed by anyone else, so no collection keeps a
// dangling object (or current object). Objects are counted references that
// do not free themselves on their last release: the collection gives them
// up with Liberer, so a reference held meanwhile keeps the object alive,
// outside any collection.
//
// The objects dictionary and the dictionary of extensions are shared by the
// whole tree: the top collection's creator gives them (AffecterDictionnaires)
// and every object and sub-collection below uses the same ones, also those
// that were there before the dictionaries changed. Main thread only.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Couleurs.h"

namespace vx {

class TCollectionAffichage;
class TDictionnaireExtensions;
class TDictionnaireObjetParClasseEx;
class TObjetAffichage;

// What an update handler decides for its object.
struct TEtatAffichage {
    bool Visible = true;
    bool Actif = true;
    // Reports a change even when nothing else changed.
    bool ForcerChangement = false;
};

// The bits of TCollectionAffichage::Update's changes.
inline constexpr std::uint8_t cChangementEtatAffichage = 1;   // a visibility or an activity
inline constexpr std::uint8_t cChangementTexteAffichage = 2;  // a caption, second text or hint

using TSurMiseAJourAffichage =
    std::function<void(TObject* AContexte, TObjetAffichage* AObjet, TEtatAffichage& AEtat)>;
// AEstCible: the object is the one asked for, not an owner or a descendant
// made current again with it.
using TSurActivationAffichage =
    std::function<void(TObjetAffichage* AObjet, bool AParam, bool AEstCible)>;
using TSurDemandeActivationAffichage =
    std::function<void(TObjetAffichage* AObjet, bool AParam, bool& AAccepte)>;
using TSurDesactivationAffichage = std::function<void(TObjetAffichage* AObjet, bool AParam)>;

class TObjetAffichage : public TObjetInterfacable {
public:
    // Made with Creer. Joins ACollection (when given) once made; when the
    // collection already holds the identifier, the object stays outside it
    // (Collection() is nil) and belongs to the caller, who gives it up
    // with Liberer.
    TObjetAffichage(TCollectionAffichage* ACollection, StringView AID);

    TSurMiseAJourAffichage OnMiseAJour;
    TSurActivationAffichage OnActivation;
    TSurDemandeActivationAffichage OnDemandeActivation;
    TSurDesactivationAffichage OnDesactivation;

    String Libelle;            // caption of the tab
    String LibelleSecondaire;  // watched by Update like the caption
    String Conseil;            // hint of the tab
    TypeInfoChar Icone = TypeInfoChar::Empty();
    std::vector<String> Chaines;  // free for the object's users

    // Unique within a collection, compared without case.
    const String& ID() const { return FID; }
    bool Visible() const { return FVisible; }
    bool Actif() const { return FActif; }
    // Through TSetupObjetAffichage: forced to True while the library
    // option AffichagesToujoursVisibles is set.
    void SetVisible(bool AVisible);
    void SetActif(bool AActif);

    TCollectionAffichage* Collection() const { return FCollection; }
    TCollectionAffichage* SousCollection() const { return FSousCollection.get(); }
    TDictionnaireObjetParClasseEx* Objets() const { return FObjets; }
    TDictionnaireExtensions* Extensions() const { return FExtensions; }

    // Position in its collection, -1 without collection.
    int Index() const;
    bool EstCourant() const;
    // Active and visible, and so is every owner up the tree.
    bool EstActivable() const;
    // The object whose sub-collection holds this one, or nil.
    TObjetAffichage* Proprietaire() const;

    // Takes ACollection (nil: none) as the sub-collection, in place of the
    // one it had (freed). The sub-collection's owner becomes this object
    // and its whole tree receives this object's dictionaries.
    void SetSousCollection(std::unique_ptr<TCollectionAffichage> ACollection);

    // OnDesactivation, then the same for the current object of the
    // sub-collection, down the tree.
    void Desactiver(bool AParam);

    // The object to make current in place of this one. At the same level
    // (or at the top): the first other object of the collection, in order,
    // that is active and visible, else nil. Otherwise that search while the
    // owner is activable, and when it finds nothing, or the owner is not
    // activable, the owner's own search a level up.
    TObjetAffichage* ObjetSuivantActivable(bool AMemeNiveau) const;

    // Colours and menu picture of the tab. The state of the tab's drawing
    // is given to the face colour; the answers here ignore it.
    virtual TColor CouleurFaceOnglet(bool AEstCourant, bool AEstSurvole, bool AEstActif) const;
    virtual TColor CouleurFondOnglet() const;
    virtual TColor CouleurAccentOnglet() const;
    virtual TColor CouleurContrasteOnglet() const;
    // Null: no picture.
    virtual QImage BitmapMenuOnglet() const;

protected:
    ~TObjetAffichage() override;
    void AfterConstruction() override;

private:
    friend class TCollectionAffichage;
    friend class TSetupObjetAffichage;

    // The first other object of the collection that is active and visible.
    TObjetAffichage* AutreActivableDuNiveau() const;
    // This object and its sub-collection's tree now use these dictionaries.
    void RecevoirDictionnaires(TDictionnaireObjetParClasseEx* AObjets,
                               TDictionnaireExtensions* AExtensions);

    TDictionnaireObjetParClasseEx* FObjets = nullptr;  // the collection's
    TDictionnaireExtensions* FExtensions = nullptr;    // the collection's
    TCollectionAffichage* FCollectionInitiale;         // joined once made
    TCollectionAffichage* FCollection = nullptr;
    String FID;
    bool FVisible = true;
    bool FActif = true;
    std::unique_ptr<TCollectionAffichage> FSousCollection;
};

// Tabs of work pages under one colour set: the tab shows the set's shades.
class TGroupeDeTravail : public TObjetAffichage {
public:
    TGroupeDeTravail(TCollectionAffichage* ACollection, StringView AID,
                     const TJeuxCouleurs& AJeuxCouleurs);

    // The group's data, for the pages of the group; none here.
    virtual TObject* DonneesGroupe() const;
    // A copy of the group's colour set.
    virtual TJeuxCouleurs JeuxCouleurs() const;

    TColor CouleurFaceOnglet(bool AEstCourant, bool AEstSurvole, bool AEstActif) const override;
    TColor CouleurFondOnglet() const override;
    TColor CouleurAccentOnglet() const override;
    TColor CouleurContrasteOnglet() const override;

protected:
    ~TGroupeDeTravail() override = default;

private:
    TJeuxCouleurs FJeuxCouleurs;
};

class TCollectionAffichage : public TObject {
public:
    // An empty collection with dictionaries of its own (freed with it until
    // others are given). AOwner: the object whose sub-collection this is
    // (SetSousCollection sets it too).
    explicit TCollectionAffichage(TObjetAffichage* AOwner = nullptr);
    ~TCollectionAffichage() override;

    TObjetAffichage* Owner() const { return FOwner; }
    TObjetAffichage* ObjetAffichageCourant() const { return FObjetAffichageCourant; }
    // Only stores (no handler is told); an object of another collection is
    // refused.
    void SetObjetAffichageCourant(TObjetAffichage* AObjet);
    TDictionnaireObjetParClasseEx* Objets() const { return FDictionnaireObjets; }
    TDictionnaireExtensions* Extensions() const { return FExtensions; }

    // Appends the object, which the collection then owns and hands its
    // dictionaries; its index. -1, and nothing changed, for nil, for an
    // object already in a collection, or when an object of the same ID
    // (compared without case) is present.
    int Ajouter(TObjetAffichage* AObjetAffichage);
    // Nil out of range.
    TObjetAffichage* GetItemFromIndex(int AIndex) const;
    // The first object whose ID equals AID after upper-casing both in the
    // user's locale, else nil.
    TObjetAffichage* GetItemFromID(StringView AID) const;
    int IndexOf(const TObjetAffichage* AObjetAffichage) const;
    int Nombre() const { return static_cast<int>(FList.size()); }
    int NombreVisibles() const;

    // Frees the dictionaries it owned and uses these ones, without owning
    // them, for its whole tree.
    void AffecterDictionnaires(TDictionnaireObjetParClasseEx* ADictionnaireObjets,
                               TDictionnaireExtensions* AExtensions);

    // Asks every object's update handler for its visibility and activity,
    // down the tree, and reports in AChangements (cChangement...) what
    // changed. A parent whose sub-collection has no visible object becomes
    // invisible. When the current object is no longer visible and active,
    // the next activable object of its level becomes current, when there
    // is one.
    void Update(TObject* AContexte, std::uint8_t& AChangements);

private:
    friend class TObjetAffichage;

    // The object is being freed: it leaves the list (and the current place).
    void Retirer(TObjetAffichage* AObjet);

    std::unique_ptr<TDictionnaireObjetParClasseEx> FObjetsPossede;
    std::unique_ptr<TDictionnaireExtensions> FExtensionsPossede;
    TDictionnaireObjetParClasseEx* FDictionnaireObjets;
    TDictionnaireExtensions* FExtensions;
    TObjetAffichage* FObjetAffichageCourant = nullptr;
    // Given up with Liberer when the collection goes.
    struct TLibererObjet {
        void operator()(TObjetAffichage* AObjet) const;
    };
    std::vector<std::unique_ptr<TObjetAffichage, TLibererObjet>> FList;
    TObjetAffichage* FOwner;
};

class TSetupObjetAffichage {
public:
    // Store the value, forced to True while the library option
    // AffichagesToujoursVisibles is set.
    static void SetActif(TObjetAffichage* AObjet, bool AActif);
    static void SetVisible(TObjetAffichage* AObjet, bool AVisible);
};

// Makes AObjet current, with the current objects below it (made current
// again, deepest last) and, with AAvecProprietaires, its owners up to the
// top. Every object concerned that has an OnDemandeActivation handler is
// asked first, the outermost first: one refusal and nothing changes
// (False). Then, outermost first, each object's collection tells its
// current object Desactiver (even when it is the object itself), the object
// becomes current and its OnActivation runs (AEstCible True for AObjet
// only). True when the activation took place.
bool ActiverObjetAffichage(TObjetAffichage* AObjet, bool AAvecProprietaires, bool AParam);

}  // namespace vx
