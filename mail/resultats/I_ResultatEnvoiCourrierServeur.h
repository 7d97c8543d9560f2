#pragma once
// One entry of an administered server's e-mail journal, as a result with
// an HTML summary for the journal viewer.
#include "invocation/erreurs/IResultat.h"

namespace vx {

class IResultatEnvoiCourrierServeur : public IResultat {
public:
    static constexpr TGUID IID = Guid("{3350F02C-A0B7-4F00-A5A3-D2530F3BAC83}");
    using Ancetre = IResultat;
    virtual String GetResumeHtml() = 0;
};

}  // namespace vx
