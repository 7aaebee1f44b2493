/*
 * Links the living collectors into a stack through _previous, so they must be destroyed in reverse
 * order of creation.
 */
#include "Framework/Save/RejectedMembers.h"

RejectedMembers* RejectedMembers::_collecting = nullptr;

RejectedMembers::RejectedMembers() : _previous(_collecting) { _collecting = this; }

RejectedMembers::~RejectedMembers() { _collecting = _previous; }

void RejectedMembers::Note(std::string_view member) {
    if (_collecting) _collecting->_names.emplace_back(member);
}
