// A component with the DataRegis driver, its state file in a folder of its own, and the printer model behind a
// scripted port.
#pragma once

#include "ecf/drivers/dataregis/dataregis.h"
#include "support/dataregis/impressora_dataregis.h"
#include "support/ecf/bancada.h"

namespace velvora::test {

class BancadaDataRegis : public Bancada<ecf::TVEVaECFDataRegis, ImpressoraDataRegis, ecf::ecfDataRegis> {
protected:
    BancadaDataRegis() { Driver().NomeArqINI = pasta.Caminho("VEVaECFDataRegis001.ini"); }

    ecf::TVEVaECFDataRegis& Driver() { return dynamic_cast<ecf::TVEVaECFDataRegis&>(ecf.ECF()); }

    PastaTemporaria pasta;
};

} // namespace velvora::test
