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

#include <algorithm>

namespace velvora {
namespace {

constexpr int digitosDaNota = 6;
constexpr int digitosDoCep = 8;

/// What of the CT-e its access key disagrees with, in the key's order; empty when they agree.
QStringList DivergenciasDaChave(const cte::TCTe& cte)
{
    const QString chave = cte.infCTe.Chave();
    const cte::TIde& ide = cte.ide;
    QStringList divergencias;
    if (const std::optional<int> digito = dfe::GerarDigito(chave.first(dfe::kTamanhoDaChave - 1));
        digito && chave.back() != QChar('0' + *digito))
        divergencias << QString("o dígito verificador é %1, e o certo é %2").arg(chave.back()).arg(*digito);
    struct Campo {
        const char* nome;
        qsizetype inicio, tamanho;
        QString doCTe;
    };
    const Campo campos[] = {
        {"a UF (cUF)", 0, 2, ZerosEsquerda(ide.cUF, 2)},
        {"o ano e o mês de emissão (dhEmi)", 2, 4, ide.dhEmi.toString("yyMM")},
        // An issuer that is a person has its CPF in the key, zero-filled.
        {"o CNPJ do emitente", 6, 14, ZerosEsquerda(SomenteNumeros(cte.emit.CNPJ), 14)},
        {"o modelo (mod)", 20, 2, ZerosEsquerda(ide.modelo, 2)},
        {"a série (serie)", 22, 3, ZerosEsquerda(ide.serie, 3)},
        {"o número (nCT)", 25, 9, ZerosEsquerda(ide.nCT, 9)},
    };
    for (const Campo& campo : campos) {
        const QString daChave = chave.sliced(campo.inicio, campo.tamanho);
        if (daChave != campo.doCTe)
            divergencias << QString("%1 é %2 na chave e %3 no CT-e").arg(campo.nome, daChave, campo.doCTe);
    }
    return divergencias;
}

/// Whether `trecho` is `numero` zero-filled to its size.
bool NumeroZerado(QStringView trecho, qint64 numero)
{
    for (qsizetype i = trecho.size(); i-- > 0; numero /= 10) {
        if (trecho[i] != QChar(char16_t(u'0' + numero % 10)))
            return false;
    }
    return numero == 0;
}

/// Whether the key agrees with the CT-e, told without the texts that DivergenciasDaChave builds to say how it does
/// not: most keys agree.
bool ChaveConfere(const cte::TCTe& cte, const QString& chave)
{
    const cte::TIde& ide = cte.ide;
    if (const std::optional<int> digito = dfe::GerarDigito(chave.first(dfe::kTamanhoDaChave - 1));
        digito && chave.back() != QChar('0' + *digito))
        return false;
    const QDate emissao = ide.dhEmi.date();
    const QString cnpj = SomenteNumeros(cte.emit.CNPJ);
    const QStringView doCNPJ = QStringView(chave).sliced(6, 14);
    return ide.cUF >= 0 && emissao.year() >= 0 && ide.modelo >= 0 && ide.serie >= 0 && ide.nCT >= 0 &&
           NumeroZerado(QStringView(chave).sliced(0, 2), ide.cUF) &&
           NumeroZerado(QStringView(chave).sliced(2, 4), emissao.year() % 100 * 100 + emissao.month()) &&
           cnpj.size() <= doCNPJ.size() && doCNPJ.endsWith(cnpj) &&
           NumeroZerado(doCNPJ.first(doCNPJ.size() - cnpj.size()), 0) &&
           NumeroZerado(QStringView(chave).sliced(20, 2), ide.modelo) &&
           NumeroZerado(QStringView(chave).sliced(22, 3), ide.serie) &&
           NumeroZerado(QStringView(chave).sliced(25, 9), ide.nCT);
}

/// The purchase keeps the key as the document's identity, so it must be the document's own.
void ConferirChave(const cte::TCTe& cte)
{
    const QString chave = cte.infCTe.Chave();
    if (chave.size() != dfe::kTamanhoDaChave || !cte.ide.dhEmi.isValid())
        throw Erro("O CT-e não tem chave de acesso ou data de emissão.");
    if (ChaveConfere(cte, chave))
        return;
    if (const QStringList divergencias = DivergenciasDaChave(cte); !divergencias.isEmpty())
        throw Erro(QString("A chave de acesso %1 do CT-e %2 não confere com ele: %3. Peça ao transportador o XML "
                           "do CT-e como a SEFAZ o autorizou.")
                       .arg(chave)
                       .arg(cte.ide.nCT)
                       .arg(divergencias.join("; ")));
}

void LerConhecimento(const dfe::DocumentoRecebido& documento, const QString& pastaDeSchemas,
                     dfe::ValidadorDeSchemas& schemas, cte::TCTe& cte)
{
    dfe::ValidarPeloSchema(documento, cte::kFamiliaCTe, pastaDeSchemas, schemas);
    cte::TCTeR(cte).LerXml(documento);
    ConferirChave(cte);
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
