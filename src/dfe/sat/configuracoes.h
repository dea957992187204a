// The settings of the SAT component: what goes into every CF-e, and which files are kept where.
#pragma once

#include "base/pagina_de_codigo.h"
#include "dfe/codigos/documento.h"
#include "dfe/codigos/tributos.h"

namespace velvora::sat {

struct TVEVaSATConfig {
    double infCFe_versaoDadosEnt = 0.07;
    QString ide_CNPJ; ///< The application's developer.
    int ide_numeroCaixa = 0;
    dfe::TdfeTipoAmbiente ide_tpAmb = dfe::taHomologacao;
    QString emit_CNPJ, emit_IE, emit_IM;
    dfe::TdfeRegTrib emit_cRegTrib = dfe::RTSimplesNacional;
    dfe::TdfeRegTribISSQN emit_cRegTribISSQN = dfe::RTISSMicroempresaMunicipal;
    dfe::TdfeindRatISSQN emit_indRatISSQN = dfe::irSim;

    /// Of the device's answers. 0, and any number that is no known page, stands for Windows-1252.
    int PaginaDeCodigo = 0;

    bool EhUTF8() const { return PaginaDeCodigo == int(velvora::PaginaDeCodigo::Utf8); }
    /// False leaves any other page as it is.
    void SetEhUTF8(bool utf8)
    {
        if (utf8 != EhUTF8())
            PaginaDeCodigo = utf8 ? int(velvora::PaginaDeCodigo::Utf8) : 0;
    }
};

struct TVEVaSATConfigArquivos {
    bool SalvarCFe = false;
    bool SalvarCFeCanc = false;
    bool SalvarEnvio = false;
    bool SepararPorCNPJ = false;
    bool SepararPorMes = false;

    /// Relative to the program's folder. Blank, each goes back to the name given here.
    QString PastaCFeVenda = "Vendas";
    QString PastaCFeCancelamento = "Cancelamentos";
    QString PastaEnvio = "Enviado";

    QString PrefixoArqCFe = "AD";
    QString PrefixoArqCFeCanc = "ADC";
};

} // namespace velvora::sat
