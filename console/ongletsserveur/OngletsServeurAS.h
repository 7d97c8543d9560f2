#pragma once
// The frames of the web server's tabs that show its own copy's update
// settings and its operations journal, registered with the web server's
// entities (RecensementServeurHttp) once at start-up.

namespace vx {

void InscrireOngletsMajEtJournalServeurHttp();

}  // namespace vx
