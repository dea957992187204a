#include "commercial/compras/importacao/conhecimento_do_transportador.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "commercial/compras/compras.h"
#include "data/transaction.h"
#include "dfe/cte/leitor.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/texto_xml.h"

namespace velvora {
namespace {

constexpr int digitosDaChave = 44;
constexpr int digitosDaNota = 6;
constexpr int digitosDoCep = 8;

std::vector<cte::TCTe> LerConhecimentos(const QByteArray& arquivo)
{
    const QByteArray xml = dfe::TextoRecebido(arquivo);
    dfe::ConferirXmlBemFormado(xml);
    std::vector<cte::TCTe> conhecimentos;
    for (const QByteArray& texto : dfe::SepararDocumentos(xml, cte::kFamiliaCTe)) {
        cte::TCTe& cte = conhecimentos.emplace_back();
        cte::TCTeR leitor(cte);
        leitor.Leitor.DefinirArquivo(texto);
        leitor.LerXml();
        if (cte.infCTe.Chave().size() != digitosDaChave || !cte.ide.dhEmi.isValid())
            throw Erro("O CT-e não tem chave de acesso ou data de emissão.");
    }
    if (conhecimentos.empty()) {
        if (xml.contains("<CTeOS") || xml.contains("<cteOSProc"))
            throw Erro("O arquivo é um CT-e OS, de transporte de pessoas, que não é lançado como compra.");
        throw Erro("O arquivo não contém um CT-e completo.");
    }
    return conhecimentos;
}

QString Numero(int numero)
{
    return ZerosEsquerda(numero, digitosDaNota).right(digitosDaNota);
}

Params ColunasDoCabecalho(const cte::TCTe& cte)
{
    const cte::TIde& ide = cte.ide;
    const cte::TEndereco& endereco = cte.emit.enderEmit;
    const Currency valor = cte.vPrest.vTPrest;
    // A CT-e names no day of purchase: the service was bought when it was issued, or in contingency when so issued.
    const QDateTime compra = ide.dhCont.isValid() ? ide.dhCont : ide.dhEmi;
    Params colunas{{"DATA_EMISSAO", ide.dhEmi.date()},
                   {"HORA_EMISSAO", ide.dhEmi.time()},
                   {"DATA_COMPRA", compra.date()},
                   {"NOTA", Numero(ide.nCT)},
                   {"CHAVE_NFE", cte.infCTe.Chave()},
                   {"STATUS_NFE", QString::number(cte.procCTe.cStat)},
                   {"NATOP", ide.natOp},
                   {"VALOR", valor},
                   {"VALOR_FRETE", valor},
                   {"VALOR_TOTAL", valor},
                   {"BASE_ICMS", cte.imp.vTotTrib},
                   {"TRANSP_CNPJ_CPF", cte.emit.CNPJ},
                   {"TRANSP_INSC_RG", cte.emit.IE},
                   {"TRANSP_NOME", cte.emit.xNome},
                   {"TRANSP_ENDERECO", endereco.xLgr},
                   {"TRANSP_NUM_END", endereco.nro},
                   {"TRANSP_BAIRRO_END", endereco.xBairro},
                   {"TRANSP_COMPLEMENTO", endereco.xCpl},
                   {"TRANSP_CODCIDADE", endereco.cMun > 0 ? QString::number(endereco.cMun) : QString()},
                   {"TRANSP_CIDADE_END", endereco.xMun},
                   {"TRANSP_UF_END", endereco.UF},
                   {"TRANSP_CEP_END", endereco.CEP > 0 ? ZerosEsquerda(endereco.CEP, digitosDoCep) : QString()},
                   {"TRANSP_TELEFONE", endereco.fone}};
    for (const char* zero : {"VALOR_PIS", "VALOR_COFINS", "VALOR_IPI", "VALOR_ICMS", "BASE_ICMS_ST", "VALOR_ICMS_ST",
                             "DESCONTO", "ACRESCIMO", "VALOR_OUTROS", "OUTRAS_DESPESAS"})
        colunas.push_back({zero, 0});
    return colunas;
}

} // namespace

std::vector<cte::TCTe> LerConhecimentosDoTransportador(const QString& caminho)
{
    try {
        return LerConhecimentos(LerArquivo(caminho));
    } catch (const Erro& erro) {
        throw Recusa("O arquivo selecionado é inválido. Verifique!!!\n" + erro.Mensagem());
    }
}

void RecusaConhecimentoJaLancado(const Compras& compras, const cte::TCTe& cte)
{
    if (compras.VerificaExisteNFeChave(cte.infCTe.Chave()))
        throw Recusa("Existe uma CTe registrada com a chave selecionada. Verifique!!!");
}

void ImportaConhecimento(Compras& compras, const cte::TCTe& cte, int fornecedor)
{
    RecusaConhecimentoJaLancado(compras, cte);
    Transaction transacao(compras.CdsCompras.Db());
    compras.Incluir();
    compras.DefineFornecedor(fornecedor);
    compras.CdsCompras.Set(ColunasDoCabecalho(cte));
    GravaDados(compras.CdsCompras);
    transacao.Commit();
    compras.Abrir(compras.Id());
}

} // namespace velvora
