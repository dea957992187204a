/*
 * Reads a file of NF-e into models, refuses those that no purchase can be made of, matches the
 * emitter and the items with the register, and writes a note as a purchase with its items in one
 * transaction. Failures in reading travel as Erro and leave the public readers as a Recusa with a
 * common opening. The column builders serve both the check for cut texts and the writing, so the
 * warning measures what would be stored, save that it takes each item's CFOP as the supplier wrote
 * it. The list of products runs parallel to the note's items by index, with 0 for an item to be
 * left out.
 */
#include "commercial/compras/importacao/nota_do_fornecedor.h"

#include "base/arquivos.h"
#include "base/documentos/formatar.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/colunas_cortadas.h"
#include "data/transaction.h"
#include "dfe/chave.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/leitor.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/leitor.h"

#include <cstdlib>

namespace velvora {
namespace {

using namespace dfe;

constexpr int digitosDaChave = 44;
constexpr int digitosDaNota = 6;

/// The purchase keeps the key as the note's identity, so it must be the note's own: each field of the note that it
/// disagrees with is named at its element in `infNFe`.
void ConferirChave(const nfe::TNFe& nota, const Trecho& infNFe)
{
    const nfe::TIde& ide = nota.Ide;
    // A key of another length or a missing date of issue ends the check here, so that the
    // comparison below has 44 characters and a real date to work with.
    if (nota.infNFe.Chave().size() != digitosDaChave || !ide.dEmi.isValid())
        throw Erro("A nota não tem chave de acesso ou data de emissão.");
    // The fields that the key repeats, taken from the note's own elements rather than from the
    // key. The emission type passes through its code as text, because the number wanted is that
    // code and not the enumerator's position.
    const DadosDaChave dados{.cUF = ide.cUF,
                             .Emissao = ide.dEmi.date(),
                             .CNPJCPF = nota.Emit.CNPJCPF,
                             .Modelo = ide.modelo,
                             .Serie = ide.serie,
                             .Numero = ide.nNF,
                             .tpEmis = std::atoi(ParaCodigo(ide.tpEmis)),
                             .Codigo = ide.cNF};
    // The qualified name calls the check of dfe, not this function of the same name. The texts in
    // braces word its messages for an NF-e, and infNFe lets it point at the element that
    // disagrees.
    dfe::ConferirChave(
        nota.infNFe.Chave(), dados, ide.cDV,
        {"da NF-e", "na NF-e", "nNF", "cNF", "Peça ao fornecedor o XML da NF-e como a SEFAZ a autorizou."}, infNFe);
}

/// What a purchase cannot be made of: a note with no one who sold, or an item of nothing.
void ConferirCompra(const nfe::TNFe& nota)
{
    // Only digits count, so a document field that holds nothing but punctuation is refused like an
    // empty one.
    if (SomenteNumeros(nota.Emit.CNPJCPF).isEmpty())
        throw Erro(QString("A nota %1 não tem emitente (CNPJ ou CPF).").arg(nota.Ide.nNF));
    for (const nfe::TDet& item : nota.Det) {
        // Zero is refused as well as a negative quantity, and a single such item refuses its note
        // and with it the file.
        if (item.Prod.qCom <= 0)
            throw Erro(QString("O item %1 (%2) da nota %3 tem quantidade %4; um item comprado precisa de quantidade.")
                           .arg(item.Prod.nItem)
                           .arg(item.Prod.xProd.trimmed())
                           .arg(nota.Ide.nNF)
                           .arg(FormatarDecimal(item.Prod.qCom, 4, ',')));
    }
}

std::vector<nfe::TNFe> LerNotas(const QByteArray& xml, const QString& pastaDeSchemas)
{
    std::vector<nfe::TNFe> notas;
    ValidadorDeSchemas schemas;
    // Each note is held to the schema before it is read, and its emitter is checked before its
    // key, since the key is compared with that emitter's document. Nothing here catches a failure,
    // so the notes already read are dropped with the list and the caller gets either all of them
    // or none.
    PercorrerDocumentos(xml, kFamiliaNFe, [&](DocumentoRecebido&& texto) {
        ValidarPeloSchema(texto, kFamiliaNFe, pastaDeSchemas, schemas);
        // The reference holds only until the next note makes the vector grow, so it must not be
        // kept beyond this call.
        nfe::TNFe& nota = notas.emplace_back();
        // The reader holds the protocol that comes with the note to the answers' types.
        nfe::TNFeR(nota).LerXml(texto);
        ConferirCompra(nota);
        ConferirChave(nota, TLeitor(texto.Indexado()).Tudo().Grupo("infNFe"));
    });
    // A file without any note is not yet an error to the walk above. If its text is recognised as
    // another kind of message, the refusal says which; otherwise it says that there is no complete
    // NF-e.
    if (notas.empty()) {
        const QString mensagem = MensagemQueOTextoE(xml);
        throw Erro(mensagem.isEmpty() ? QString("O arquivo não contém uma NF-e completa.")
                                      : QString("O arquivo é %1, não uma NF-e.").arg(mensagem));
    }
    return notas;
}

Value TipoDeFreteDa(const nfe::TNFe& nota)
{
    switch (nota.Transp.modFrete) {
    case mfContaEmitente: return TipoDeFrete::DoEmitente;
    case mfContaDestinatario: return TipoDeFrete::DoDestinatario;
    case mfContaTerceiros: return TipoDeFrete::DeTerceiros;
    case mfSemFrete: return TipoDeFrete::SemFrete;
    // Any other freight mode leaves the column without a value instead of choosing one of the
    // four.
    default: return {};
    }
}

// The purchase is dated by the note's day of leaving or entry when it has one, otherwise by its
// issue: issued on 30 March with a leaving date of 2 April, it is bought on 2 April. The number is
// filled with zeros on the left, 123 becoming "000123".
Params ColunasDoCabecalho(const nfe::TNFe& nota)
{
    const nfe::TIde& ide = nota.Ide;
    const nfe::TICMSTot& total = nota.Total.ICMSTot;
    const nfe::TTransporta& transportadora = nota.Transp.Transporta;
    // The date columns hold bare dates, or a search would miss the last day of its period.
    return {{"DATA_EMISSAO", ide.dEmi.date()},
            {"HORA_EMISSAO", ide.dEmi.time()},
            {"DATA_COMPRA", (ide.dSaiEnt.isValid() ? ide.dSaiEnt : ide.dEmi).date()},
            {"NOTA", ZerosEsquerda(ide.nNF, digitosDaNota)},
            {"SERIE", QString::number(ide.serie)},
            {"IND_PAG", static_cast<int>(nota.IndicadorDePagamento())},
            {"CHAVE_NFE", nota.infNFe.Chave()},
            {"STATUS_NFE", QString::number(nota.procNFe.cStat)},
            // The goods, and the total that the note adds up from them, its taxes and its expenses.
            {"VALOR", total.vProd},
            {"VALOR_TOTAL", total.vNF},
            {"VALOR_FRETE", total.vFrete},
            {"VALOR_SEGURO", total.vSeg},
            {"VALOR_PIS", total.vPIS},
            {"VALOR_COFINS", total.vCOFINS},
            {"VALOR_IPI", total.vIPI},
            {"BASE_ICMS", total.vBC},
            {"VALOR_ICMS", total.vICMS},
            {"BASE_ICMS_ST", total.vBCST},
            {"VALOR_ICMS_ST", total.vST},
            {"DESCONTO", total.vDesc},
            {"VALOR_OUTROS", total.vOutro},
            {"TIPO_FRETE", TipoDeFreteDa(nota)},
            {"TRANSP_CNPJ_CPF", transportadora.CNPJCPF},
            {"TRANSP_INSC_RG", transportadora.IE},
            {"TRANSP_NOME", transportadora.xNome},
            {"TRANSP_ENDERECO", transportadora.xEnder},
            {"TRANSP_NUM_END", SomenteNumeros(transportadora.xEnder)},
            {"TRANSP_CIDADE_END", transportadora.xMun},
            {"TRANSP_UF_END", transportadora.UF}};
}

/// The entry CFOP of an item, as its purchase books it.
QString CfopDoItem(const Compras& compras, const nfe::TNFe& nota, const nfe::TDet& item)
{
    const nfe::TICMS& icms = item.Imposto.ICMS;
    // Either sign is enough: an ST value charged on the item, or a tax code that by itself means
    // substitution even where that value is zero. An item of the Simples Nacional has an empty CST
    // here and is judged by its CSOSN.
    const bool substituicao =
        icms.vICMSST > 0 || Compras::SujeitaASubstituicao(CstDoItem(item), ParaCodigo(icms.CSOSN));
    try {
        return compras.CfopDeEntrada(item.Prod.CFOP, substituicao);
    } catch (const Recusa& recusa) {
        // Raised again as the same type, so that callers handle it alike, but with the item and
        // the note named before the reason.
        throw Recusa(QString("O item %1 (%2) da nota %3: %4")
                         .arg(item.Prod.nItem)
                         .arg(item.Prod.xProd.trimmed())
                         .arg(nota.Ide.nNF)
                         .arg(recusa.Mensagem()));
    }
}

Params ColunasDoItem(const nfe::TDet& item, int produto, const QString& cfop)
{
    const nfe::TProd& prod = item.Prod;
    const nfe::TICMS& icms = item.Imposto.ICMS;
    const nfe::TIPI& ipi = item.Imposto.IPI;
    const nfe::TPIS& pis = item.Imposto.PIS;
    const nfe::TCOFINS& cofins = item.Imposto.COFINS;
    // An item without the IPI's group, whose legal framing is required, has none.
    const bool temIpi = !ipi.cEnq.isEmpty();
    // The discount has its own column and is also taken out of the total: vProd 100.00 with vDesc
    // 10.00 gives DESCONTO 10.00 and VALOR_TOTAL 90.00. Freight, insurance and other expenses stay
    // out of that total. Without the IPI group, CST_IPI gets no value, so that whatever code an
    // unread model holds is not stored as the supplier's.
    return {{"IDPRODUTO", produto},
            {"DESCRICAO", prod.xProd},
            {"UNIDADE", prod.uCom},
            {"CST", CstDoItem(item)},
            {"CFOP", cfop},
            {"QUANTIDADE", prod.qCom},
            {"VALOR", prod.vUnCom},
            {"DESCONTO", prod.vDesc},
            // The note's own total of the line: the product of a rounded unit value and a quantity may miss it.
            {"VALOR_TOTAL", prod.vProd - prod.vDesc},
            {"VALOR_FRETE", prod.vFrete},
            {"VALOR_SEGURO", prod.vSeg},
            {"VALOR_OUTROS", prod.vOutro},
            {"BASE_ICMS", icms.vBC},
            {"ALIQ_ICMS", icms.pICMS},
            {"VALOR_ICMS", icms.vICMS},
            {"BASE_ICMS_ST", icms.vBCST},
            {"ALIQ_ICMS_ST", icms.pICMSST},
            {"VALOR_ICMS_ST", icms.vICMSST},
            {"CST_IPI", temIpi ? Value(QString(ParaCodigo(ipi.CST))) : Value()},
            {"BASE_IPI", ipi.vBC},
            {"ALIQ_IPI", ipi.pIPI},
            {"VALOR_IPI", ipi.vIPI},
            {"CST_PIS", QString(ParaCodigo(pis.CST))},
            {"BASE_PIS", pis.vBC},
            {"ALIQ_PIS", pis.pPIS},
            {"VALOR_PIS", pis.vPIS},
            {"CST_COFINS", QString(ParaCodigo(cofins.CST))},
            {"BASE_COFINS", cofins.vBC},
            {"ALIQ_COFINS", cofins.pCOFINS},
            {"VALOR_COFINS", cofins.vCOFINS}};
}

} // namespace

std::vector<nfe::TNFe> LerNotasDoFornecedor(const QString& caminho)
{
    return LerNotasDoFornecedorComSchemas(caminho, {});
}

std::vector<nfe::TNFe> LerNotasDoFornecedorComSchemas(const QString& caminho, const QString& pastaDeSchemas)
{
    try {
        // The file is loaded inside the try too, so an Erro in opening it reaches the user in the
        // same form as one in its content.
        return LerNotas(LerArquivo(caminho), pastaDeSchemas);
    } catch (const Erro& erro) {
        throw Recusa("O arquivo selecionado é inválido. Verifique!!!\n" + erro.Mensagem());
    }
}

int ContatoDoDocumento(Connection& db, const QString& cnpjOuCpf)
{
    const QString digitos = SomenteNumeros(cnpjOuCpf);
    // An empty text must not reach the query, where it would match contacts whose document is
    // blank.
    if (digitos.isEmpty())
        return 0;
    // The document as the register writes it, bare or in its mask, is found through the index; any other way of
    // typing it only by reading every contact.
    const QString formatado = FormatarCNPJouCPF(digitos);
    // The mask is used only if it keeps the same digits; otherwise both parameters carry the bare
    // ones.
    const QString mascarado = SomenteNumeros(formatado) == digitos ? formatado : digitos;
    const Value tipico = db.Scalar("select min(id + 0) from contato where cnpj_cpf in (:digitos, :mascarado)",
                                   {{"digitos", digitos}, {"mascarado", mascarado}});
    // An aggregate answers one row even when nothing matches, so it is the null that tells "none
    // found" and leads to the slow search. Among contacts with the same document the lowest ID
    // wins.
    if (!tipico.IsNull())
        return tipico.Int();
    // Catches documents typed in part of a mask, such as "12345678/0001-95". The order by ID makes
    // the first match the lowest one, as in the query above.
    for (const Row& contato : db.Select("select id, cnpj_cpf from contato where cnpj_cpf <> '' order by id")) {
        if (SomenteNumeros(contato["CNPJ_CPF"].Text()) == digitos)
            return contato["ID"].Int();
    }
    return 0;
}

int ProdutoDoItem(Connection& db, const nfe::TDet& item)
{
    const QString codigo = CodigoDeBarrasDoItem(item);
    // Without a code there is no search, as an empty one could match products registered without a
    // barcode.
    if (codigo.isEmpty())
        return 0;
    // "id + 0": min(id) alone would walk the whole primary key in search of the first match.
    return db.Scalar("select min(id + 0) from produtos where ean13 = :codigo", {{"codigo", codigo}}).Int();
}

QString CodigoDeBarrasDoItem(const nfe::TDet& item)
{
    // The digits only decide whether there is a code; what is returned is the text as the note has
    // it, leading zeros included.
    return SomenteNumeros(item.Prod.cEAN).isEmpty() ? QString() : item.Prod.cEAN;
}

QString CstDoItem(const nfe::TDet& item)
{
    const nfe::TICMS& icms = item.Imposto.ICMS;
    // The second test leans on the order of the enumerators: the special kinds come after cst90,
    // so a new or moved one changes what this lets through.
    if (icms.CSOSN != csosnVazio || icms.CST > cst90)
        return {};
    // cst45 is written out here and does not depend on ParaCodigo; the others take their two
    // digits from it, cst20 giving "020".
    return QString("0") + (icms.CST == cst45 ? "45" : ParaCodigo(icms.CST));
}

QStringList ColunasCortadasDaNota(const nfe::TNFe& nota, const std::vector<int>& produtos)
{
    QStringList cortadas = ColunasCortadas("COMPRAS", ColunasDoCabecalho(nota));
    for (size_t i = 0; i < nota.Det.size(); ++i) {
        // The list must be at least as long as the note's items, or at() throws. The supplier's
        // CFOP is measured because finding the entry one needs a Compras and may refuse the item.
        if (produtos.at(i) > 0)
            cortadas << ColunasCortadas("COMPRAS_ITENS", ColunasDoItem(nota.Det[i], produtos[i], nota.Det[i].Prod.CFOP),
                                        QString("Item %1 - ").arg(nota.Det[i].Prod.nItem));
    }
    return cortadas;
}

void ImportaNota(Compras& compras, const nfe::TNFe& nota, int fornecedor, const std::vector<int>& produtos)
{
    Transaction transacao(compras.CdsCompras.Db());
    compras.Incluir();
    compras.DefineFornecedor(fornecedor);
    // Set after the supplier, so that where both fill a column the note's value stays.
    compras.CdsCompras.Set(ColunasDoCabecalho(nota));
    QStringList cfops;
    // Every item gets its CFOP, even one to be left out, which keeps this list in step with the
    // note's items. It also means that a CFOP refused on a left-out item refuses the note, before
    // either GravaDados runs.
    for (const nfe::TDet& item : nota.Det)
        cfops << CfopDoItem(compras, nota, item);
    // The supplier's nature is its sale; the purchase is the shop's entry.
    compras.CdsCompras.Set("NATOP", compras.NaturezaDaEntrada(cfops.value(0)));
    // The header is stored before the items that belong to it; both lie within the transaction, so
    // a failure among the items does not leave a committed header alone.
    GravaDados(compras.CdsCompras);
    for (size_t i = 0; i < nota.Det.size(); ++i) {
        if (produtos.at(i) > 0)
            compras.CdsComprasItens.Append(ColunasDoItem(nota.Det[i], produtos[i], cfops[static_cast<int>(i)]));
    }
    GravaDados(compras.CdsComprasItens);
    transacao.Commit();
    // Only after the commit is the purchase opened by its ID, to leave it as the current one.
    compras.Abrir(compras.Id());
}

} // namespace velvora
