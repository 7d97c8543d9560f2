#pragma once
// The list of the servers the console administers from a distance, and its
// switch ACTIVE, which makes the console start in remote-administration
// mode. The console registers one under this interface at start-up; the
// registry of administered servers subscribes to it, the remote-servers
// screen edits it. UI thread only.

#include <cstdint>
#include <vector>

#include "application/serveursdistants/AbonneListeServeursAdministresADistance.vxd.h"
#include "application/serveursdistants/ServeurAdministreADistance.h"
#include "foundation/core/ChaineRessource.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"

namespace vx {

VX_RESOURCESTRING(ListeServeursAdministresADistance_RS_ServeurIntrouvable,
                  u"Serveur administre à distance introuvable");

class IListeServeursAdministresADistance : public IInterface {
public:
    static constexpr TGUID IID = Guid("{375DB9FC-994A-450B-ABFD-84B831EA04AC}");

    // A copy of the entries, in the file's order, then the order of
    // addition.
    virtual std::vector<TypeServeurAdministreADistance> GetServeurs() = 0;
    // The entry of that identifier (exact comparison); raises Exception
    // (ListeServeursAdministresADistance_RS_ServeurIntrouvable) when none.
    virtual TypeServeurAdministreADistance GetServeur(const String& AIdentifiant) = 0;
    // Appends a copy of the whole entry under a new identifier (given back
    // in AIdentifiant), saves, then tells the subscribers. A port 0 raises,
    // nothing changed.
    virtual void AjouterServeur(String& AIdentifiant,
                                const TypeServeurAdministreADistance& AServeur) = 0;
    // A new name or description is changed in place: saved, then the
    // subscribers are told of a modification, the identifier kept. A new
    // address or port makes another server: its removal and its addition
    // (under a new identifier) are queued on the main loop, and the
    // subscribers hear of both when they run; the addition is made only
    // if the removal was, and a failure of either is shown. Further changes
    // of the entry before the move runs change where it goes: it is moved
    // once, as last asked. A port 0 raises, nothing changed or queued. An
    // unknown identifier changes nothing.
    virtual void ModifierServeur(const String& AIdentifiant,
                                 const TypeServeurAdministreADistance& AServeur) = 0;
    // Removes the entry, the others keeping their order, saves, then tells
    // the subscribers. An unknown identifier changes nothing.
    virtual void SupprimerServeur(const String& AIdentifiant) = 0;
    virtual bool GetActive() = 0;
    // Saves only when the value changes.
    virtual void SetActive(bool AActive) = 0;
    // The TCP ports a remote server may not use (the screens refuse them).
    virtual std::vector<std::uint16_t> GetPortsInterdits() = 0;
    virtual TInvocateurMultiple<IAbonneListeServeursAdministresADistance> GetAbonnes() = 0;
    // One text per stored entry that could not be read, naming it and why:
    // it is left out of the list, and out of the file at the next save,
    // which first keeps a dated copy of the file.
    virtual std::vector<String> GetEntreesIllisibles() = 0;

protected:
    ~IListeServeursAdministresADistance() = default;
};

}  // namespace vx
