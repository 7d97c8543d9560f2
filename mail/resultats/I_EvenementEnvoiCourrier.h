#pragma once
// The same journal entry as an event of a journal: it writes and reads
// itself as XML and tells its counts in one sentence.
#include "updates/evenements/I_EvenementJournal.h"

namespace vx {

class IEvenementEnvoiCourrier : public IEvenementJournal {
public:
    static constexpr TGUID IID = Guid("{CEF84D29-8F13-4183-B47E-4D7221E6D525}");
    using Ancetre = IEvenementJournal;
    virtual String GetResumeEnvoi() = 0;

protected:
    ~IEvenementEnvoiCourrier() = default;
};

}  // namespace vx
