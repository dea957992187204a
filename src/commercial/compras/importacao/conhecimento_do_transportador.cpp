#include "commercial/compras/importacao/conhecimento_do_transportador.h"

#include "base/arquivos.h"
#include "base/documentos/formatar.h"
#include "base/texto.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/colunas_cortadas.h"
#include "dfe/chave.h"
#include "dfe/cte/leitor.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/leitor.h"

#include <algorithm>
#include <cstdlib>

namespace velvora {
namespace {

constexpr int digitosDaNota = 6;
constexpr int digitosDoCep = 8;

void LerConhecimento(const dfe::DocumentoRecebido& documento, const QString& pastaDeSchemas,
                     dfe::ValidadorDeSchemas& schemas, cte::TCTe& cte)
{
    dfe::ValidarPeloSchema(documento, cte::kFamiliaCTe, pastaDeSchemas, schemas);
    // The purchase keeps the key as the document's identity; the reader holds it to be the document's own.
    cte::TCTeR(cte).LerXml(documento);
}

std::vector<cte::TCTe> LerConhecimentos(const QByteArray& arquivo, const QString& pastaDeSchemas)
{
    std::vector<cte::TCTe> conhecimentos;
    // The first CT-e that cannot be taken stops the reading; the rest of the file is still walked, so that the
    // fault is placed when the file holds more than that one.
    std::optional<std::pair<dfe::Posicao, QString>> recusado;
    dfe::ValidadorDeSchemas schemas;
    const size_t quantos = dfe::PercorrerDocumentos(arquivo, cte::kFamiliaCTe, [&](dfe::DocumentoRecebido&& documento) {
        if (recusado)
            return;
        // Carriers' systems write the CT-e of a file alike, so the first one's size tells about how many the file
        // holds, and the list is made at that size rather than moved, large as each model is, as it grows.
        if (conhecimentos.empty() && !documento.xml.isEmpty())
            conhecimentos.reserve(size_t(arquivo.size() / documento.xml.size()) + 1);
        try {
            LerConhecimento(documento, pastaDeSchemas, schemas, conhecimentos.emplace_back());
        } catch (const Erro& erro) {
            conhecimentos.pop_back();
            recusado = {documento.inicio, erro.Mensagem()};
        }
    });
    if (recusado && quantos == 1)
        throw Erro(recusado->second);
    if (recusado)
        throw Erro(QString("No %1º CT-e do arquivo, que começa na linha %2, coluna %3: %4")
                       .arg(conhecimentos.size() + 1)
                       .arg(recusado->first.linha)
                       .arg(recusado->first.coluna)
                       .arg(recusado->second));
    if (conhecimentos.empty()) {
        if (!dfe::SepararDocumentos(arquivo, cte::kFamiliaCTeOS).empty())
            throw Erro("O arquivo é um CT-e OS, de transporte de pessoas, que não é lançado como compra.");
        if (const QString mensagem = dfe::MensagemQueOTextoE(arquivo); !mensagem.isEmpty())
            throw Erro(QString("O arquivo é %1, não um CT-e.").arg(mensagem));
        throw Erro("O arquivo não contém um CT-e completo.");
    }
    // A first CT-e much smaller than the rest left the list far larger than it needs.
    if (conhecimentos.capacity() > 2 * conhecimentos.size())
        conhecimentos.shrink_to_fit();
    return conhecimentos;
}

/// The ICMS of the service as the CT-e's own group of it gives: its base, rate and value, none for a service exempt,
/// not taxed, deferred, under the Simples Nacional or whose ICMS its taker retains.
struct IcmsDoServico {
    Currency base, aliquota, valor;
};

IcmsDoServico IcmsDe(const cte::TICMS& icms)
{
    switch (icms.SituTrib) {
    case dfe::cst00: return {icms.ICMS00.vBC, icms.ICMS00.pICMS, icms.ICMS00.vICMS};
    case dfe::cst20: return {icms.ICMS20.vBC, icms.ICMS20.pICMS, icms.ICMS20.vICMS};
    case dfe::cst90: return {icms.ICMS90.vBC, icms.ICMS90.pICMS, icms.ICMS90.vICMS};
    case dfe::cstICMSOutraUF:
        return {icms.ICMSOutraUF.vBCOutraUF, icms.ICMSOutraUF.pICMSOutraUF, icms.ICMSOutraUF.vICMSOutraUF};
    default: return {};
    }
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
    const IcmsDoServico icms = IcmsDe(cte.imp.ICMS);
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
                   {"BASE_ICMS", icms.base},
                   {"ALIQ_ICMS", icms.aliquota},
                   {"VALOR_ICMS", icms.valor},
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
                   // A postal code of zeros is what the carrier wrote, and is kept as such.
                   {"TRANSP_CEP_END", endereco.CEP.Escrito() ? ZerosEsquerda(endereco.CEP, digitosDoCep) : QString()},
                   {"TRANSP_TELEFONE", endereco.fone}};
    for (const char* zero : {"VALOR_PIS", "VALOR_COFINS", "VALOR_IPI", "BASE_ICMS_ST", "VALOR_ICMS_ST", "DESCONTO",
                             "ACRESCIMO", "VALOR_OUTROS", "OUTRAS_DESPESAS"})
        colunas.push_back({zero, 0});
    return colunas;
}

} // namespace

std::vector<cte::TCTe> LerConhecimentosDoTransportador(const QString& caminho)
{
    return LerConhecimentosDoTransportadorComSchemas(caminho, {});
}

std::vector<cte::TCTe> LerConhecimentosDoTransportadorComSchemas(const QString& caminho, const QString& pastaDeSchemas)
{
    try {
        return LerConhecimentos(LerArquivo(caminho), pastaDeSchemas);
    } catch (const Erro& erro) {
        throw Recusa("O arquivo selecionado é inválido. Verifique!!!\n" + erro.Mensagem());
    }
}

void RecusaConhecimentoJaLancado(const Compras& compras, const cte::TCTe& cte)
{
    const QString chave = cte.infCTe.Chave();
    // The same document may come again under another key (a code drawn anew, a key mended by hand), so its identity
    // is the part of the key that its issuer, model, series and number make. NOTA, the number's last digits, lets the
    // index find the few candidates.
    constexpr int inicioDaIdentidade = 6, tamanhoDaIdentidade = 28;
    const Row lancada = compras.CdsCompras.Db().SelectRow(
        QString("select first 1 chave_nfe from compras where chave_nfe = :chave or (nota = :nota and "
                "substring(chave_nfe from %1 for %2) = :identidade) order by iif(chave_nfe = :chave, 0, 1), id")
            .arg(inicioDaIdentidade + 1)
            .arg(tamanhoDaIdentidade),
        {{"chave", chave},
         {"nota", Numero(cte.ide.nCT)},
         {"identidade", chave.sliced(inicioDaIdentidade, tamanhoDaIdentidade)}});
    if (!lancada.Exists())
        return;
    QString mensagem = "Existe uma CTe registrada com a chave selecionada. Verifique!!!";
    if (lancada["CHAVE_NFE"].Text() != chave)
        mensagem += QString("\nO CT-e %1, série %2, do emitente %3 já foi lançado com a chave %4.")
                        .arg(cte.ide.nCT)
                        .arg(cte.ide.serie)
                        .arg(FormatarCNPJouCPF(cte.emit.CNPJ), lancada["CHAVE_NFE"].Text());
    throw Recusa(mensagem);
}

QStringList ColunasCortadasDoConhecimento(const cte::TCTe& cte)
{
    return ColunasCortadas("COMPRAS", ColunasDoCabecalho(cte));
}

GravacaoDeConhecimentos::GravacaoDeConhecimentos(Compras& compras)
    : compras_(compras), novaCompra_(compras.ColunasDeNovaCompra())
{
}

int GravacaoDeConhecimentos::Importa(const cte::TCTe& cte, int fornecedor)
{
    RecusaConhecimentoJaLancado(compras_, cte);
    auto doFornecedor = fornecedores_.find(fornecedor);
    if (doFornecedor == fornecedores_.end())
        doFornecedor = fornecedores_.emplace(fornecedor, compras_.ColunasDoFornecedor(fornecedor)).first;
    // The row is written whole in one insert: a purchase of a carrier has no items, and nothing of the dataset's
    // editing has a part in it.
    Params colunas = novaCompra_;
    const auto define = [&](const Param& coluna) {
        const auto mesma = std::ranges::find(colunas, coluna.name, &Param::name);
        if (mesma == colunas.end())
            colunas.push_back(coluna);
        else
            mesma->value = coluna.value;
    };
    std::ranges::for_each(doFornecedor->second, define);
    std::ranges::for_each(ColunasDoCabecalho(cte), define);
    return compras_.CdsCompras.Db().Insert("compras", std::move(colunas));
}

int ImportaConhecimento(Compras& compras, const cte::TCTe& cte, int fornecedor)
{
    return GravacaoDeConhecimentos(compras).Importa(cte, fornecedor);
}

} // namespace velvora
