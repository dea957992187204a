/*
 * Turns the bytes of a return file into titles of the component. Construction splits the content
 * into lines, tells the layout from the header and throws unless the lines have one length, the
 * last is a closing record and the trailers' counts agree. A bank's reader can then check bank,
 * issuer and account against the component, and runs one of the two walkers. These hand each
 * matching line to a callback together with the title it has to fill.
 */
#include "boleto/cnab/retorno.h"

#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "boleto/boleto.h"

#include <cstring>

namespace velvora::boleto {
namespace {

constexpr int posicaoDoTipo240 = 8;

// A line is ended by CR LF, LF or CR alone.
std::vector<QByteArrayView> LinhasDe(QByteArrayView conteudo)
{
    // The lines are views into conteudo and not copies, so they are valid only while its bytes
    // are.
    std::vector<QByteArrayView> linhas;
    if (conteudo.isEmpty())
        return linhas;
    const char* const fimDoArquivo = conteudo.data() + conteudo.size();
    for (const char* inicio = conteudo.data();;) {
        const auto* lf = static_cast<const char*>(std::memchr(inicio, '\n', size_t(fimDoArquivo - inicio)));
        const char* ateLf = lf ? lf : fimDoArquivo;
        // The search for CR stops at the next LF, so whichever comes first ends the line. In
        // "A\r\nB" the LF is at 2 and the CR at 1, which gives the line "A".
        const auto* cr = static_cast<const char*>(std::memchr(inicio, '\r', size_t(ateLf - inicio)));
        const char* fim = cr ? cr : ateLf;
        linhas.emplace_back(inicio, fim - inicio);
        if (fim == fimDoArquivo)
            break;
        // CR LF must be skipped as one line end. Taken as two, it would put an empty line between
        // records, and ExigirArquivoInteiro would refuse the file.
        const bool crLf = *fim == '\r' && fim + 1 < fimDoArquivo && fim[1] == '\n';
        inicio = fim + (crLf ? 2 : 1);
    }
    // Content that ends in a line end leaves one empty view behind: "A\r\n" gives "A" and "". The
    // loop adds at least one line, so back() is valid here.
    if (linhas.back().isEmpty())
        linhas.pop_back();
    // Some banks close the file with an empty line or the DOS end-of-file mark.
    if (!linhas.empty() && linhas.back().endsWith('\x1a'))
        linhas.back().chop(1);
    const auto branco = [](char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r') || byte == '\xa0'; };
    // This comes after the mark was chopped, because a line that held nothing else is empty by
    // now, and all_of is true for an empty line.
    while (!linhas.empty() && std::all_of(linhas.back().begin(), linhas.back().end(), branco))
        linhas.pop_back();
    return linhas;
}

TVEVaLayoutRemessa ReconhecerLayout(QByteArrayView cabecalho, const QString& caminho)
{
    if (cabecalho.size() == 240) {
        // at() counts from zero, so this is position 143 in the counting from 1 that Letra and
        // Texto use.
        if (cabecalho.at(142) != '2')
            throw ErroDeBoleto(caminho + "\nNão é um arquivo de Retorno de cobrança com layout CNAB240");
        return c240;
    }
    if (cabecalho.size() == 400) {
        if (!cabecalho.startsWith("02RETORNO"))
            throw ErroDeBoleto(caminho + "\nNão é um arquivo de Retorno de cobrança com layout CNAB400");
        return c400;
    }
    throw ErroDeBoleto(caminho + "\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
}

// A file cut short would lose payments without a word, and a record of another length shifts amounts.
void ExigirArquivoInteiro(const std::vector<LinhaDeRetorno>& linhas, TVEVaLayoutRemessa layout, const QString& caminho)
{
    const QString aviso = caminho + "\nO arquivo de retorno está incompleto ou danificado: ";
    const qsizetype tamanho = linhas.front().Tamanho();
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i].Tamanho() != tamanho)
            throw ErroDeBoleto(aviso + QString("a linha %1 não tem %2 caracteres.").arg(i + 1).arg(tamanho));
    }
    // A header and a closing record are the least a file can have. Corpo relies on this check too:
    // with fewer than two lines its size() - 2 would wrap around to a huge number.
    if (linhas.size() < 2 || linhas.back().Letra(layout == c240 ? posicaoDoTipo240 : 1) != '9')
        throw ErroDeBoleto(aviso + "falta o registro final.");
}

// Lines lost in the middle leave a file that looks whole; the trailers' counts tell. A count that the
// bank left blank is not checked.
void ExigirContagem(const QString& campo, qsizetype contados, const QString& aviso, const QString& registro)
{
    if (SoDigitos(campo) && campo.toLongLong() != contados)
        throw ErroDeBoleto(
            aviso + QString("%1 conta %2 registros, mas há %3.").arg(registro).arg(campo.toLongLong()).arg(contados));
}

void ExigirContagens(const std::vector<LinhaDeRetorno>& linhas, TVEVaLayoutRemessa layout, const QString& caminho)
{
    const QString aviso = caminho + "\nO arquivo de retorno está incompleto ou danificado: ";
    const auto contados = qsizetype(linhas.size());
    if (layout == c400) {
        // The number that the last record carries at its end serves as the count of the file,
        // header and closing record included: a file of 5 lines has to end in 000005.
        ExigirContagem(linhas.back().Texto(395, 400), contados, aviso, "o registro final");
        return;
    }
    qsizetype inicioDoLote = 0;
    for (qsizetype i = 0; i < contados; ++i) {
        const LinhaDeRetorno& linha = linhas[i];
        // A batch counts its own header and trailer. With the header at index 1 and the trailer at
        // index 4, the trailer has to say 4 - 1 + 1 = 4.
        if (linha.Letra(posicaoDoTipo240) == '1')
            inicioDoLote = i;
        else if (linha.Letra(posicaoDoTipo240) == '5')
            ExigirContagem(linha.Texto(18, 23), i - inicioDoLote + 1, aviso, "o final do lote " + linha.Texto(4, 7));
    }
    ExigirContagem(linhas.back().Texto(24, 29), contados, aviso, "o registro final");
}

// Leading zeros and punctuation do not count.
bool MesmoNumero(const QString& a, const QString& b)
{
    // Both sides are brought to one width before they are compared, so "1234-5" from the component
    // equals "00012345" from the file.
    constexpr int larguraFolgada = 20;
    return ZerosEsquerda(SomenteNumeros(a), larguraFolgada) == ZerosEsquerda(SomenteNumeros(b), larguraFolgada);
}

} // namespace

Retorno::Retorno(TVEVaBoleto& boleto, QByteArrayView conteudo, const QString& caminho)
    : boleto_(boleto), caminho_(caminho)
{
    const std::vector<QByteArrayView> linhas = LinhasDe(conteudo);
    if (linhas.empty())
        throw ErroDeBoleto("O Arquivo de Retorno:\n" + caminho + "\nestá vazio.\n Não há dados para processar");
    layout_ = ReconhecerLayout(linhas.front(), caminho);
    linhas_.reserve(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i)
        linhas_.emplace_back(linhas[i], qsizetype(i) + 1);
    // The order matters: ExigirContagens takes the last line for the closing record, which only
    // ExigirArquivoInteiro establishes.
    ExigirArquivoInteiro(linhas_, layout_, caminho);
    ExigirContagens(linhas_, layout_, caminho);
}

void Retorno::ExigirBanco() const
{
    const qint64 numero = layout_ == c240 ? Cabecalho().Inteiro(1, 3) : Cabecalho().Inteiro(77, 79);
    if (numero != boleto_.Banco->NumeroDosArquivos())
        throw ErroDeBoleto(boleto_.NomeArqRetorno + "não é um arquivo de retorno do " + boleto_.Banco->Nome);
}

void Retorno::ExigirInscricao(const QString& numero) const
{
    if (!MesmoNumero(numero, boleto_.Cedente.CNPJCPF()))
        throw ErroDeBoleto("CNPJ\\CPF do arquivo inválido");
}

void Retorno::ExigirConta(const QString& agencia, const QString& conta) const
{
    ExigirConta(agencia, conta, boleto_.Cedente.Conta());
}

void Retorno::ExigirConta(const QString& agencia, const QString& conta, const QString& doCedente) const
{
    if (!MesmoNumero(agencia, boleto_.Cedente.Agencia()) || !MesmoNumero(conta, doCedente))
        throw ErroDeBoleto("Agencia\\Conta do arquivo inválido");
}

bool Retorno::CopiaCedente() const
{
    return boleto_.LeCedenteRetorno;
}

TVEVaCedente& Retorno::Cedente()
{
    return boleto_.Cedente;
}

void Retorno::CopiarInscricao(TVEVaPessoa tipo, const QString& numero)
{
    Cedente().TipoInscricao = tipo;
    // Taking digits from the right drops the zero filling: for pFisica, "00012345678901" becomes
    // "12345678901". Any other type keeps up to 14.
    Cedente().SetCNPJCPF(SomenteNumeros(numero).right(tipo == pFisica ? 11 : 14));
}

std::span<const LinhaDeRetorno> Retorno::Corpo() const
{
    // Leaves out the header and the closing record, and is empty for a file of just those two. In
    // CNAB 240 the headers and trailers of the batches are still in it.
    return std::span(linhas_).subspan(1, linhas_.size() - 2);
}

void Retorno::ExigirAlgumLido(qsizetype detalhes, qsizetype lidos) const
{
    if (detalhes > 0 && lidos == 0)
        throw ErroDeBoleto(QString("%1\nNenhum título foi lido dos %2 registros de detalhe do arquivo de retorno: "
                                   "eles não seguem o layout do %3.")
                               .arg(caminho_.isEmpty() ? boleto_.NomeArqRetorno : caminho_)
                               .arg(detalhes)
                               .arg(boleto_.Banco->Nome));
}

void Retorno::LerDetalhes(const QString& tipos, const Leitor& leitor)
{
    qsizetype lidos = 0;
    for (const LinhaDeRetorno& linha : Corpo()) {
        if (tipos.contains(linha.Letra(1))) {
            leitor(linha, boleto_.CriarTituloNaLista());
            ++lidos;
        }
    }
    // Every line between header and closing record counts as a detail here, so a file whose types
    // are all outside `tipos` throws, while one with no such lines passes.
    ExigirAlgumLido(qsizetype(Corpo().size()), lidos);
}

void Retorno::LerSegmentos(Segmento marca, const Leitor& segmentoT, const Leitor& segmentoU, const Leitor& segmentoW,
                           const std::function<bool(const LinhaDeRetorno&)>& ehTitulo)
{
    TVEVaTitulo* titulo = nullptr;
    qsizetype detalhes = 0, lidos = 0;
    for (const LinhaDeRetorno& linha : Corpo()) {
        const QChar tipo = linha.Letra(posicaoDoTipo240);
        // Batch headers and trailers are not counted as details, so a file whose batches are empty
        // passes ExigirAlgumLido.
        if (tipo == '1' || tipo == '5')
            continue;
        // Counted before the type is looked at, so that records lacking the "3" that TipoELetra
        // asks for still make the file fail when no segment T is found.
        ++detalhes;
        if (marca == Segmento::TipoELetra && tipo != '3')
            continue;
        const QChar segmento = linha.Letra(14);
        // Counted before `ehTitulo` is asked: a refused segment T still shows that the layout is
        // the expected one, so a file with nothing but refused ones does not throw.
        if (segmento == 'T')
            ++lidos;
        if (segmento == 'T' && ehTitulo && !ehTitulo(linha)) {
            // Without this reset, the segments U and W of the refused one would overwrite amounts
            // of the title before it.
            titulo = nullptr;
        } else if (segmento == 'T') {
            // The pointer is replaced at each accepted segment T, so no title is touched again
            // once the next has been created.
            titulo = &boleto_.CriarTituloNaLista();
            segmentoT(linha, *titulo);
        } else if (segmento == 'U' && titulo) {
            // A segment U that no accepted T precedes is ignored. Unlike `segmentoW`, which may be
            // left empty, this callback is called untested and has to be given.
            segmentoU(linha, *titulo);
        } else if (segmento == 'W' && titulo && segmentoW) {
            segmentoW(linha, *titulo);
        }
    }
    ExigirAlgumLido(detalhes, lidos);
}

void Retorno::AnotarMotivo(TVEVaTitulo& titulo, const QString& codigo) const
{
    // A code that is not a number is looked up as 0, while the list of reasons keeps it as it
    // came. The title's OcorrenciaOriginal must be filled before this call, since its type takes
    // part in the choice of the text. Both lists grow by one entry per call, so equal indexes
    // belong together.
    const int motivo = int(LerInteiro(codigo).value_or(0));
    titulo.MotivoRejeicaoComando << codigo;
    titulo.DescricaoMotivoRejeicaoComando
        << boleto_.Banco->CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, motivo);
}

void LerSegmentoUPadrao(const LinhaDeRetorno& linha, TVEVaTitulo& titulo)
{
    // First and last position, both included, with the member that receives the field: 15
    // characters for an amount, 8 for a date. Positions 93 to 107 are not read.
    static constexpr CampoDeRetorno campos[] = {
        {18, 32, &TVEVaTitulo::ValorMoraJuros},        {33, 47, &TVEVaTitulo::ValorDesconto},
        {48, 62, &TVEVaTitulo::ValorAbatimento},       {63, 77, &TVEVaTitulo::ValorIOF},
        {78, 92, &TVEVaTitulo::ValorRecebido},         {108, 122, &TVEVaTitulo::ValorOutrasDespesas},
        {123, 137, &TVEVaTitulo::ValorOutrosCreditos}, {138, 145, &TVEVaTitulo::DataOcorrencia},
        {146, 153, &TVEVaTitulo::DataCredito},
    };
    linha.Preencher(titulo, campos);
}

} // namespace velvora::boleto
