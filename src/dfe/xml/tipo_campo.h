// How a field's value is spelled in XML.
#pragma once

namespace velvora::dfe {

enum TdfeTipoCampo {
    tcStr,
    tcInt,    ///< Padded with zeros to the minimum size.
    tcDat,    ///< yyyy-mm-dd
    tcDatHor, ///< yyyy-mm-ddThh:nn:ss
    tcEsp,    ///< Digits only when written; read as it stands.
    tcDe2,
    tcDe3,
    tcDe4,
    tcDe10,
    tcHor, ///< hh:nn:ss
    tcDe6,
    tcDatCFe,  ///< yyyymmdd
    tcHorCFe,  ///< hhnnss
    tcDatVcto, ///< dd/mm/yyyy
};

} // namespace velvora::dfe
