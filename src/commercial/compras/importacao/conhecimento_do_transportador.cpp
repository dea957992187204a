#include "commercial/compras/importacao/conhecimento_do_transportador.h"

#include "base/arquivos.h"
#include "base/documentos/formatar.h"
#include "base/texto.h"
#include "commercial/compras/compras.h"
#include "data/transaction.h"
#include "dfe/chave.h"
#include "dfe/cte/leitor.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/texto_xml.h"

namespace velvora {
namespace {

constexpr int digitosDaNota = 6;
constexpr int digitosDoCep = 8;
constexpr int letrasMostradas = 40;

/// The place as a user finds it in an editor: line and character of the line, each from 1.
QString LinhaEColuna(const QByteArray& texto, qsizetype lugar)
{
    const QByteArrayView antes = QByteArrayView(texto).first(lugar);
    const qsizetype inicioDaLinha = antes.lastIndexOf('\n') + 1;
    return QString("linha %1, coluna %2")
        .arg(antes.count('\n') + 1)
        .arg(QString::fromUtf8(antes.sliced(inicioDaLinha)).size() + 1);
}

/// Around the CT-e of a file there may be blanks, XML declarations and comments. Anything else would be left
/// unread without a word, so it refuses the file.
void ConferirForaDosDocumentos(const QByteArray& xml, qsizetype inicio, qsizetype fim)
{
    const QByteArrayView trecho = QByteArrayView(xml).sliced(inicio, fim - inicio);
    for (qsizetype lugar = 0; lugar < trecho.size();) {
        const QByteArrayView resto = trecho.sliced(lugar);
        if (QChar::isSpace(uchar(resto.front()))) {
            ++lugar;
            continue;
        }
        const char* fechamento = resto.startsWith("<?") ? "?>" : resto.startsWith("<!--") ? "-->" : nullptr;
        const qsizetype termino = fechamento ? resto.indexOf(fechamento, 2) : -1;
        if (termino < 0)
            throw Erro(QString("O arquivo tem, fora dos CT-e, um texto que não é de nenhum deles, na %1: \"%2\".")
                           .arg(LinhaEColuna(xml, inicio + lugar),
                                QString::fromUtf8(resto.first(std::min<qsizetype>(resto.size(), letrasMostradas)))
                                    .simplified()));
        lugar += termino + qstrlen(fechamento);
    }
}

struct Faixa {
    qsizetype inicio, fim;
};

/// Where the document lies in the file, from `desde` on. The text that the CT-e's own elements make is the file's,
/// but the wrapper's tags around it may have been written anew (a prefix left off), so they are found around it.
std::optional<Faixa> LugarNoArquivo(const QByteArray& xml, const QByteArray& documento, qsizetype desde)
{
    const qsizetype aposAbertura = documento.indexOf('>') + 1;
    const qsizetype fechamento = documento.lastIndexOf("</");
    if (aposAbertura <= 0 || fechamento < aposAbertura)
        return std::nullopt;
    const QByteArrayView dentro = QByteArrayView(documento).sliced(aposAbertura, fechamento - aposAbertura);
    const qsizetype lugar = xml.indexOf(dentro, desde);
    const qsizetype inicio = lugar > 0 ? xml.lastIndexOf('<', lugar - 1) : -1;
    const qsizetype fim = lugar < 0 ? -1 : xml.indexOf('>', lugar + dentro.size());
    if (inicio < desde || fim < 0)
        return std::nullopt;
    return Faixa{inicio, fim + 1};
}

struct DocumentoDoArquivo {
    QByteArray texto;
    std::optional<Faixa> lugar; ///< where it lies in the file, when it could be told
};

/// The file with only `faixa` of it left as it is: what comes before is blanked, character for character and with
/// its line ends kept, and what comes after is left out. Parsed, it names a fault at the file's own line and column.
QByteArray SoAFaixa(const QByteArray& xml, Faixa faixa)
{
    QByteArray texto;
    texto.reserve(faixa.fim);
    for (const char letra : QByteArrayView(xml).first(faixa.inicio)) {
        const bool continuacao = (uchar(letra) & 0xC0) == 0x80;
        if (!continuacao)
            texto += letra == '\n' || letra == '\r' ? letra : ' ';
    }
    texto += QByteArrayView(xml).sliced(faixa.inicio, faixa.fim - faixa.inicio);
    return texto;
}

/// Where the document that the file leaves unclosed begins: the first opening of a CT-e or its wrapper after the
/// last one that closes.
qsizetype InicioDoCortado(const QByteArray& xml)
{
    qsizetype fechado = 0;
    for (const QByteArray fim : {"</CTe>", "</cteProc>"}) {
        if (const qsizetype lugar = xml.lastIndexOf(fim); lugar >= 0)
            fechado = std::max(fechado, lugar + fim.size());
    }
    qsizetype inicio = xml.size();
    for (const char* abertura : {"<CTe", "<cteProc"}) {
        if (const qsizetype lugar = xml.indexOf(abertura, fechado); lugar >= 0)
            inicio = std::min(inicio, lugar);
    }
    return inicio;
}

/// Each CT-e of the file, in order, whole and with nothing unread between them.
std::vector<DocumentoDoArquivo> DocumentosDoArquivo(const QByteArray& xml)
{
    std::vector<DocumentoDoArquivo> documentos;
    std::optional<qsizetype> lido = 0;
    QByteArrayList textos;
    try {
        textos = dfe::SepararDocumentos(xml, cte::kFamiliaCTe);
    } catch (const Erro&) {
        // A cut document is named by what the parser finds where the file ends it, at the file's line and column.
        if (const qsizetype inicio = InicioDoCortado(xml); inicio < xml.size())
            dfe::ConferirXmlBemFormado(SoAFaixa(xml, {inicio, xml.size()}));
        throw;
    }
    for (const QByteArray& texto : textos) {
        const std::optional<Faixa> faixa = lido ? LugarNoArquivo(xml, texto, *lido) : std::nullopt;
        if (faixa)
            ConferirForaDosDocumentos(xml, *lido, faixa->inicio);
        documentos.push_back({texto, faixa});
        lido = faixa ? std::optional(faixa->fim) : std::nullopt;
    }
    if (!documentos.empty() && lido)
        ConferirForaDosDocumentos(xml, *lido, xml.size());
    return documentos;
}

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

/// The purchase keeps the key as the document's identity, so it must be the document's own.
void ConferirChave(const cte::TCTe& cte)
{
    const QString chave = cte.infCTe.Chave();
    if (chave.size() != dfe::kTamanhoDaChave || !cte.ide.dhEmi.isValid())
        throw Erro("O CT-e não tem chave de acesso ou data de emissão.");
    if (const QStringList divergencias = DivergenciasDaChave(cte); !divergencias.isEmpty())
        throw Erro(QString("A chave de acesso %1 do CT-e %2 não confere com ele: %3. Peça ao transportador o XML "
                           "do CT-e como a SEFAZ o autorizou.")
                       .arg(chave)
                       .arg(cte.ide.nCT)
                       .arg(divergencias.join("; ")));
}

cte::TCTe LerConhecimento(const QByteArray& texto)
{
    cte::TCTe cte;
    cte::TCTeR leitor(cte);
    leitor.Leitor.DefinirArquivo(texto);
    leitor.LerXml();
    ConferirChave(cte);
    return cte;
}

std::vector<cte::TCTe> LerConhecimentos(const QByteArray& arquivo)
{
    const QByteArray xml = dfe::TextoRecebido(arquivo);
    const std::vector<DocumentoDoArquivo> documentos = DocumentosDoArquivo(xml);
    std::vector<cte::TCTe> conhecimentos;
    for (const DocumentoDoArquivo& documento : documentos) {
        try {
            if (documento.lugar)
                dfe::ConferirXmlBemFormado(SoAFaixa(xml, *documento.lugar));
            conhecimentos.push_back(LerConhecimento(documento.texto));
        } catch (const Erro& erro) {
            if (documentos.size() == 1)
                throw;
            const QString onde = documento.lugar ? ", que começa na " + LinhaEColuna(xml, documento.lugar->inicio) : "";
            throw Erro(
                QString("No %1º CT-e do arquivo%2: %3").arg(conhecimentos.size() + 1).arg(onde, erro.Mensagem()));
        }
    }
    if (conhecimentos.empty()) {
        if (xml.contains("<CTeOS") || xml.contains("<cteOSProc"))
            throw Erro("O arquivo é um CT-e OS, de transporte de pessoas, que não é lançado como compra.");
        if (!nfe::SepararNotas(xml).isEmpty())
            throw Erro("O arquivo é uma NF-e, não um CT-e: importe-o por \"Importar arquivo XML NF-e\".");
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
