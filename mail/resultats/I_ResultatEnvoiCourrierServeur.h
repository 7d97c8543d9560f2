#pragma once
// An entry of a server's e-mail sending journal, as a result and as a
// journal event: its HTML summary and its counts sentence.

#include "invocation/erreurs/IResultat.h"
#include "updates/evenements/I_EvenementJournal.h"

namespace vx {

class IResultatEnvoiCourrierServeur : public IResultat {
public:
    static constexpr TGUID IID = Guid("{3350F02C-A0B7-4F00-A5A3-D2530F3BAC83}");
    using Ancetre = IResultat;

    virtual String GetResumeHtml() = 0;

protected:
    ~IResultatEnvoiCourrierServeur() = default;
};

class IEvenementEnvoiCourrier : public IEvenementJournal {
public:
    static constexpr TGUID IID = Guid("{CEF84D29-8F13-4183-B47E-4D7221E6D525}");
    using Ancetre = IEvenementJournal;

    // The counts sentence alone.
    virtual String GetResumeEnvoi() = 0;

protected:
    ~IEvenementEnvoiCourrier() = default;
};

}  // namespace vx
