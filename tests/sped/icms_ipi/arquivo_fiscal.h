// An EFD ICMS/IPI file for January 2017 in the newest layout. Every save is recounted by the independent checker.
#pragma once

#include "sped/icms_ipi/sped_fiscal.h"
#include "support/fixtures.h"
#include "support/sped/arquivo_lido.h"
#include "support/sped/atalhos.h"

namespace velvora::sped::icms_ipi {

using test::Abrir;
using test::ArquivoSpedLido;

class ArquivoFiscal : public testing::Test {
protected:
    ArquivoFiscal()
    {
        sped.SetArquivo(pasta.Caminho("efd.txt"));
        sped.OnError = [this](const QString& aviso) { avisos << aviso; };
        Preparar(2017, 1);
    }

    /// Begins another file, for a taxpayer that passes every check.
    TRegistro0000& Preparar(int ano, int mes, TVEVaCodVer versao = TVEVaCodVer::vlVersao110)
    {
        avisos.clear();
        sped.SetDT_INI({ano, mes, 1});
        sped.SetDT_FIN(sped.DT_INI().addMonths(1).addDays(-1));
        auto& entidade = sped.Bloco_0.New<TRegistro0000>();
        entidade.COD_VER = versao;
        entidade.UF = "SP";
        entidade.IE = "110042490114";
        entidade.COD_MUN = 3550308;
        return entidade;
    }

    /// One of every register, each with its fields numbered in the layout's order.
    void PreencherTodosOsRegistros();

    ArquivoSpedLido Salvar()
    {
        sped.SaveFileTXT();
        const ArquivoSpedLido arquivo(pasta.Caminho("efd.txt"));
        EXPECT_THAT(arquivo.Divergencias(), testing::IsEmpty());
        return arquivo;
    }

    test::PastaTemporaria pasta;
    test::RelogioFixo relogio;
    TVEVaSPEDFiscal sped{relogio};
    QStringList avisos;
};

} // namespace velvora::sped::icms_ipi
