/*
 * Derives a CT-e's key digits, its version attribute and the values its access key is built from,
 * leaving the document unchanged.
 */
#include "dfe/cte/modelo/identificacao.h"

#include "dfe/cte/cte.h"

#include "base/texto.h"
#include "dfe/versao.h"

namespace velvora::cte {

QString TInfCTe::Chave() const
{
    return SomenteNumeros(Id);
}

QString TInfCTe::VersaoStr() const
{
    return "versao=\"" + FormatarVersao(versao > 0 ? versao : 2.0) + '"';
}

dfe::DadosDaChave DadosDaChaveDe(const TCTe& cte)
{
    const TIde& ide = cte.ide;
    // tpEmis goes in as the number of its written code, not the enum's own value.
    return {
        .cUF = ide.cUF,
        .Emissao = ide.dhEmi.date(),
        .CNPJCPF = cte.emit.CNPJ,
        .Modelo = ide.modelo,
        .Serie = ide.serie,
        .Numero = ide.nCT,
        .tpEmis = QByteArray(ParaCodigo(ide.tpEmis)).toInt(),
        .Codigo = ide.cCT,
    };
}

} // namespace velvora::cte
