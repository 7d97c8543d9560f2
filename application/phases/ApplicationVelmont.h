#pragma once
// TApplicationVelmont: one start-up mode of a program, run in three phases.
//
// The main block makes the application object, calls Execute and destroys
// it. Execute runs Initialiser, then Executer only when Initialiser went
// through, then Terminer in every case, exactly once; an Exception escaping
// a phase goes to that phase's handler (ErreurInitialisation,
// ErreurExecution, ErreurTerminaison) with its class name and message.
// Anything else raised leaves Execute after Terminer.
//
// Services ("extensions") are registered in the process-wide dictionary
// under their interface's GUID. Each class of the chain registers its own in
// Initialiser after calling the inherited one, and removes them in Terminer
// before calling the inherited one, so that they go in the reverse order.
//
// Everything here runs on the main thread.

#include <cstdint>
#include <initializer_list>

#include "foundation/core/Exception.h"
#include "foundation/objects/TObject.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

class IInformationApplication;
class IContexteExecution;
class TGestionnaireInvocateursMultiples;

// The application-closing notification, sent in phase 3 to every handler
// subscribed to the global events manager's invoker of this signature. The
// tag argument keeps its invoker apart from other parameterless events.
struct TypeFermetureApplication {};
using TNotifFermetureApplication = void(TypeFermetureApplication);

class TApplicationVelmont : public TObject {
public:
    // Registers AInformationApplication (when given), then AContexteExecution
    // (only when both are given), then a new folder-override object.
    // AOrdreStrictSuppressions goes to the dictionary when this is its first
    // use.
    TApplicationVelmont(StringView ANom, IInformationApplication* AInformationApplication,
                        IContexteExecution* AContexteExecution,
                        bool AOrdreStrictSuppressions = false);
    // Removes the constructor's services, then runs the early finalisers.
    ~TApplicationVelmont() override;

    void Execute();

    const String& GetNom() const { return FNom; }
    // The code the process ends with once the object is gone (0 unless a
    // phase sets it).
    std::int32_t GetCodeSortie() const { return FCodeSortie; }
    void SetCodeSortie(std::int32_t ACode) { FCodeSortie = ACode; }

    // Virtual so that a program (or a test) can watch what is registered.
    virtual void AjouterExtension(const TGUID& AGuid, IInterface* AExtension);
    void AjouterExtensions(std::initializer_list<TGUID> AGuids, IInterface* AExtension);
    // An object under its interface I (nil is not registered).
    template <Interface I>
    void AjouterExtension(I* AExtension) {
        AjouterExtension(I::IID, static_cast<IInterface*>(AExtension));
    }
    // Removes every GUID that holds the same object; an unknown GUID does
    // nothing.
    virtual void SupprimerExtension(const TGUID& AGuid);

    template <Interface I>
    RefPtr<I> Get() const {
        return Dictionnaire().Get<I>();
    }
    template <Interface I>
    bool TryGet(RefPtr<I>& AExtension) const {
        return Dictionnaire().TryGet<I>(AExtension);
    }

    // The multicast-invoker manager of the registered global events manager.
    TGestionnaireInvocateursMultiples& GetGestionnaireInvocateursMultiples();

    // The class name of an exception as the phase handlers receive it.
    static String NomClasseException(const std::exception& AException);

protected:
    virtual void Initialiser();
    virtual void Executer() = 0;
    virtual void Terminer();
    virtual void ErreurInitialisation(const String& AClasse, const String& AMessage) = 0;
    virtual void ErreurExecution(const String& AClasse, const String& AMessage) = 0;
    virtual void ErreurTerminaison(const String& AClasse, const String& AMessage) = 0;

private:
    static TDictionnaireExtensions& Dictionnaire();

    String FNom;
    std::int32_t FCodeSortie = 0;
};

}  // namespace vx
