/*
 * Writes the request that gives up a range of document numbers and reads back the answer, alone or
 * stored together with its request. Escrever builds ID from the request's own fields, then lets
 * PedidoDFe::Escrever lay out the root while EscreverFaixa fills infInut; LerFaixa takes the
 * shared fields back out of such a group. The tags of the two numbers vary by family, so they come
 * in through Numero when writing and through the numeros callback when reading.
 */
#include "dfe/mensagens/inutilizacao.h"

#include "base/texto.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/validadores.h"

namespace velvora::dfe {

bool RetornoDaInutilizacao::LerXml(const QByteArray& xml, const Familia& familia,
                                   const std::function<void(const Trecho&)>& numeros)
{
    return Tentar(xml, familia, [&](const Trecho& documento) {
        Id = documento.Grupo(familia.Tag("inut")).Atributo("Id=", "infInut").Texto();
        // The request's infInut when the request comes before the answer, otherwise the answer's
        // own. It is the group to read when there is no answer, and the source of xJust in either
        // case.
        const Trecho primeiro = documento.Grupo("infInut");
        const Trecho resposta = documento.Grupo(familia.Tag("retInut"));
        // The answer says its status inside its own infInut, which holds every field of it.
        const Trecho grupo = resposta ? CamposDoGrupo(resposta).Exigido("infInut") : primeiro;
        if (!grupo)
            return false;

        if (resposta) {
            LerCabecalhoDaResposta(grupo);
            // LerCabecalho took the version from the attribute of infInut; the answer's stands on
            // its root, so this has to come after.
            versao = resposta.Atributo("versao").Texto();
        } else {
            // A request alone has no status, and LerCabecalhoDaResposta would throw for a group
            // without cStat.
            LerCabecalho(grupo);
        }
        // The authority's answer is held to its types; a stored request and its answer were so when received.
        const CamposDoGrupo campos(grupo, resposta ? Tipos : nullptr);
        ano = campos.Inteiro("ano");
        CNPJ = campos.Texto("CNPJ");
        Modelo = campos.Inteiro("mod");
        Serie = campos.Inteiro("serie");
        numeros(grupo);
        dhRecbto = campos.DataHora("dhRecbto");
        nProt = campos.Texto("nProt");
        xJust = CamposDoGrupo(primeiro).Texto("xJust");
        return true;
    });
}

QString PedidoDeInutilizacao::ObterNomeArquivo() const
{
    return SomenteNumeros(ID) + "-ped-inu.xml";
}

QString PedidoDeInutilizacao::Identificador(ComAno comAno, int inicial, int final) const
{
    // 2024 gives "2024" and then "24"; 24 gives "0024" and then "24", so the result is the same
    // before and after EscreverFaixa shortens ano.
    const QString doAno = comAno == ComAno::Sim ? AjustarZeros(ano, 4).right(2) : QString();
    return "ID" + AjustarZeros(cUF, 2) + doAno + SomenteNumeros(CNPJ) + AjustarZeros(modelo, 2) +
           AjustarZeros(serie, 3) + AjustarZeros(inicial, 9) + AjustarZeros(final, 9);
}

bool PedidoDeInutilizacao::Escrever(QByteArrayView raiz, const Familia& familia, ComAno comAno, Numero inicial,
                                    Numero final)
{
    // With a CNPJ: "ID", 2 digits of the state, 2 of the year, 14, 2, 3, 9 and 9.
    const qsizetype tamanho = comAno == ComAno::Sim ? 43 : 41;
    ID = Identificador(comAno, inicial.valor, final.valor);
    return PedidoDFe::Escrever(raiz, familia, [&] {
        EscreverGrupo("infInut", [&] {
            Gerador.wAtributo("Id", ID);
            // A CNPJ of 11 digits, for one, gives 40 characters instead of 43. The request is
            // still written in full, and the alert makes the result false.
            if (ID.size() < tamanho)
                Gerador.wAlerta({"DP04", "ID", "Identificador"}, "ID de inutilização inválido");
            EscreverFaixa(inicial, final);
        });
    });
}

void PedidoDeInutilizacao::EscreverFaixa(Numero inicial, Numero final)
{
    constexpr int kSeculo = 2000;
    // Changes the field itself: 2024 becomes 24, to fit the two digits of DP08, and a second
    // writing leaves 24 as it is.
    if (ano > kSeculo)
        ano -= kSeculo;

    EscreverAmbiente("DP05");
    EscreverServico("DP06", "INUTILIZAR");
    Gerador.wCampo(tcInt, "DP07", "cUF", 2, 2, Obrigatorio, cUF, kRotuloDaUF);
    if (!ValidarCodigoUF(cUF))
        Gerador.wAlerta({"DP07", "cUF", kRotuloDaUF}, alerta::kInvalido);
    Gerador.wCampo(tcInt, "DP08", "ano", 2, 2, Obrigatorio, ano, "Ano");
    EscreverCNPJ("DP09", CNPJ);
    Gerador.wCampo(tcInt, "DP10", "mod", 2, 2, Obrigatorio, modelo, "Modelo");
    Gerador.wCampo(tcInt, "DP11", "serie", 1, 3, Obrigatorio, serie, "Série do Documento Fiscal");
    Gerador.wCampo(tcInt, "DP12", inicial.tag, 1, 9, Obrigatorio, inicial.valor, "Numero inicial");
    Gerador.wCampo(tcInt, "DP13", final.tag, 1, 9, Obrigatorio, final.valor, "Numero final");
    if (final.valor < inicial.valor)
        Gerador.wAlerta({"DP13", final.tag, "Numero final"}, "O numero final não pode ser menor que o inicial");
    Gerador.wCampo(tcStr, "CP14", "xJust", 15, 255, Obrigatorio, xJust, "Justificativa");
}

void PedidoDeInutilizacao::LerFaixa(const Trecho& infInut)
{
    const CamposDoGrupo campos(infInut);
    ID = infInut.Atributo("Id=").Texto();
    tpAmb = campos.Codigo<TdfeTipoAmbiente>("tpAmb");
    cUF = campos.Inteiro("cUF");
    ano = campos.Inteiro("ano");
    CNPJ = campos.Texto("CNPJ");
    modelo = campos.Inteiro("mod");
    serie = campos.Inteiro("serie");
    xJust = campos.Texto("xJust");
}

} // namespace velvora::dfe
