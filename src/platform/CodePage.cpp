// Lead-byte sets and the process-wide active set that text walking consults.
#include "CodePage.h"

namespace codepage {
namespace {
const LeadByteSet*& OverrideSlot() {
  static const LeadByteSet* slot = nullptr;
  return slot;
}
}  // namespace

void LeadByteSet::AddRange(unsigned char first, unsigned char last) {
  for (int b = first; b <= last; ++b) m_bits[b] = true;
}

bool LeadByteSet::IsEmpty() const {
  for (bool bit : m_bits)
    if (bit) return false;
  return true;
}

LeadByteSet LeadByteSet::Cp936() {
  LeadByteSet set;
  set.AddRange(0x81, 0xFE);
  return set;
}

const LeadByteSet& ActiveLeadBytes() {
  if (const LeadByteSet* forced = OverrideSlot()) return *forced;
  static const LeadByteSet system = SystemLeadBytes();
  return system;
}

ScopedLeadBytes::ScopedLeadBytes(const LeadByteSet& set) : m_previous(OverrideSlot()), m_set(set) {
  OverrideSlot() = &m_set;
}

ScopedLeadBytes::~ScopedLeadBytes() { OverrideSlot() = m_previous; }

}  // namespace codepage
