#pragma once
// TPileGestionMessageSimple: the handler stack registered in the dictionary
// of extensions. Messages go to the handler on top; pushing one redirects
// them until it is popped. Main thread only.

#include <vector>

#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

class TPileGestionMessageSimple : public Implements<TObjetInterfacable, IPileGestionMessageSimple> {
public:
    // Pushes AGestionnaire when given.
    explicit TPileGestionMessageSimple(IGestionMessageSimple* AGestionnaire = nullptr);
    ~TPileGestionMessageSimple() override;

    void Empiler(IGestionMessageSimple* AGestionnaire) override;
    // Pops the top handler (nothing when empty).
    void Depiler() override;

    int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                        TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                        TControl* AControle, bool AAjusterLargeur, bool ALiberer,
                        std::uint8_t AEmpilage, std::uint8_t AOptions) override;
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                                 bool ALiberer, std::uint8_t AEmpilage,
                                 std::uint8_t AOptions) override;
    int GetIdentifiant() override { return 0; }

private:
    std::vector<RefPtr<IGestionMessageSimple>> FPile;
};

}  // namespace vx
