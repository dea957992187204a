// An EFD-Contribuições file for January 2017. Every save is recounted by the independent checker.
#pragma once

#include "sped/contribuicoes/sped_pis_cofins.h"
#include "support/fixtures.h"
#include "support/sped/arquivo_lido.h"
#include "support/sped/atalhos.h"

namespace velvora::sped::contribuicoes {

using test::Abrir;
using test::ArquivoSpedLido;

class ArquivoDeContribuicoes : public testing::Test {
protected:
    ArquivoDeContribuicoes()
    {
        sped.SetArquivo(caminho);
        sped.OnError = [this](const QString& aviso) { avisos << aviso; };
        Periodo(2017, 1);
    }

    void Periodo(int ano, int mes)
    {
        sped.SetDT_INI({ano, mes, 1});
        sped.SetDT_FIN(sped.DT_INI().addMonths(1).addDays(-1));
    }

    /// One of every register, each with its fields numbered in the layout's order.
    void PreencherTodosOsRegistros();

    ArquivoSpedLido Salvar()
    {
        sped.SaveFileTXT();
        const ArquivoSpedLido arquivo(caminho);
        EXPECT_THAT(arquivo.Divergencias(), testing::IsEmpty());
        return arquivo;
    }

    test::PastaTemporaria pasta;
    const QString caminho = pasta.Caminho("contribuicoes.txt");
    test::RelogioFixo relogio;
    TVEVaSPEDPisCofins sped{relogio};
    QStringList avisos;
};

} // namespace velvora::sped::contribuicoes
