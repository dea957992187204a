// Non-fiscal vouchers, cash movements, management reports and the lines of linked vouchers, X and Z, and the
// printer's utilities. Free text is fitted to the columns and its line breaks written as the maker wants them.
#include "ecf/device/ascii.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using namespace ascii;

enum : quint8 {
    abrirGaveta = 6,
    linhaDeRelatorio = 9,
    fecharRelatorio = 10,
    cortarPapel = 11,
    abrirRelatorio = 12,
    segundaVia = 14,
    reimpressao = 15,
    abrirNaoFiscal = 16,
    registrarNaoFiscal = 17,
    fecharNaoFiscal = 18,
    leituraX = 20,
    reducaoZ = 21,
    movimentoDeCaixa = 23,
    identificarPAF = 24,
    horarioDeVerao = 80,
    identificarOperador = 154,
};

const QStringList abertura = {"COO", "DataHora", "VendaBruta", "NumSerie"};
const QStringList fechamento = {"COO", "DataHora", "VendaBruta"};
constexpr int linhasDaNota = 8;
/// Stand-ins for the escaped line breaks of a tag, so that fitting the lines leaves them whole.
constexpr char crEscapado = char(0xD5), lfEscapado = char(0xD2);

} // namespace

void TVEVaECFEscECF::AjustaLinhasTexto(QByteArray& texto, int maximo) const
{
    const int colunas = std::max(Colunas(), 1);
    QByteArray entrada = texto;
    entrada.replace("\r\n", "\n");
    QByteArrayList linhas;
    QByteArray linha;
    const auto fechar = [&] {
        linhas << linha;
        linha.clear();
    };
    for (qsizetype i = 0; i < entrada.size(); ++i) {
        const char byte = entrada[i];
        if (byte == LF) {
            fechar();
            continue;
        }
        linha += byte;
        // A tag's "<" or "</" is never left at the end of a line.
        const bool cortaTag = linha.endsWith('<') || linha.endsWith("</");
        if (linha.size() >= colunas && !(cortaTag && linha.size() < colunas + 2)) {
            fechar();
            if (i + 1 < entrada.size() && entrada[i + 1] == LF)
                ++i;
        }
    }
    if (!linha.isEmpty() || linhas.isEmpty())
        fechar();
    if (maximo > 0 && linhas.size() > maximo)
        linhas = linhas.mid(0, maximo);
    QByteArray saida;
    for (QByteArray& umaLinha : linhas) {
        if (EhBematech())
            umaLinha = umaLinha.leftJustified(colunas, ' ', true);
        saida += umaLinha + LF;
    }
    if (saida.endsWith(LF))
        saida.back() = NUL;
    texto = saida;
}

void TVEVaECFEscECF::AjustaQuebrasLinha(QByteArray& texto) const
{
    if (EhDaruma() || (EhEpson() && !device_->IsDLLPort()))
        return;
    QByteArray saida;
    saida.reserve(texto.size() + texto.size() / 16);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == LF) {
            if (!saida.endsWith(ESC))
                saida += CR;
            else if (EhBematech())
                saida.chop(1);
        }
        saida += texto[i];
    }
    texto = saida;
}

QByteArray TVEVaECFEscECF::AjustaNota(const QByteArray& observacao)
{
    QByteArray nota = observacao;
    AjustaLinhasTexto(nota, linhasDaNota);
    return nota;
}

void TVEVaECFEscECF::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor.AtribuiConsumidor(CPF_CNPJ, nome, endereco);
    Comando comando(abrirNaoFiscal);
    ComConsumidor(comando);
    Consumidor.Zera();
    const RespostaEscECF resposta = Enviar(comando);
    RespostasComando.Clear();
    for (qsizetype i = 0; i < abertura.size(); ++i)
        RespostasComando.AddField(abertura[i], QString::fromLatin1(resposta.Params.value(i)));
    emPagamento_ = false;
}

void TVEVaECFEscECF::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    Alterar(Comando(registrarNaoFiscal).AddParamString(codCNF.toLatin1()).AddParamDouble(valor, 2),
            {"NumUltItem", "SubTotal"});
    emPagamento_ = false;
    GravaArqMemoria(true);
}

void TVEVaECFEscECF::FechaNaoFiscal(const QByteArray& observacao, int)
{
    const QByteArray nota = AjustaNota(observacao);
    if (!Consumidor.Enviado())
        EnviaConsumidor();
    Alterar(Comando(fecharNaoFiscal).AddParamInteger(1).AddParamString(nota), fechamento);
    emPagamento_ = false;
}

void TVEVaECFEscECF::Sangria(Currency valor, const QString& obs, const QString&, const QString&, int)
{
    const RespostaEscECF resposta = Enviar(Comando(movimentoDeCaixa)
                                               .AddParamInteger(2)
                                               .AddParamDouble(valor, 2)
                                               .AddParamString(AjustaNota(CodificarPaginaDeCodigoECF(obs))));
    RespostasComando.Clear();
    for (qsizetype i = 0; i < abertura.size(); ++i)
        RespostasComando.AddField(abertura[i], QString::fromLatin1(resposta.Params.value(i)));
    GravaArqMemoria();
}

void TVEVaECFEscECF::Suprimento(Currency valor, const QString& obs, const QString&, const QString&, int)
{
    const RespostaEscECF resposta = Enviar(Comando(movimentoDeCaixa)
                                               .AddParamInteger(1)
                                               .AddParamDouble(valor, 2)
                                               .AddParamString(AjustaNota(CodificarPaginaDeCodigoECF(obs))));
    RespostasComando.Clear();
    for (qsizetype i = 0; i < abertura.size(); ++i)
        RespostasComando.AddField(abertura[i], QString::fromLatin1(resposta.Params.value(i)));
    GravaArqMemoria();
}

void TVEVaECFEscECF::AbreRelatorioGerencial(int indice)
{
    const RespostaEscECF resposta = Enviar(Comando(abrirRelatorio).AddParamInteger(std::max(indice, 1)));
    RespostasComando.Clear();
    for (qsizetype i = 0; i < abertura.size(); ++i)
        RespostasComando.AddField(abertura[i], QString::fromLatin1(resposta.Params.value(i)));
    GravaArqMemoria();
}

/// In pieces that fit a frame, each ending at a line break where it can.
void TVEVaECFEscECF::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    QByteArray texto = linha;
    texto.replace(QByteArray(1, ESC) + CR, QByteArray(1, ESC) + crEscapado);
    texto.replace(QByteArray(1, ESC) + LF, QByteArray(1, ESC) + lfEscapado);
    AjustaLinhasTexto(texto, 0);
    texto.replace(QByteArray(1, ESC) + crEscapado, QByteArray(1, ESC) + CR);
    texto.replace(QByteArray(1, ESC) + lfEscapado, QByteArray(1, ESC) + LF);
    AjustaQuebrasLinha(texto);

    const int colunas = std::max(Colunas(), 1);
    while (!texto.isEmpty()) {
        qsizetype tamanho = texto.size();
        if (tamanho > maximoDeParametrosEscECF) {
            tamanho = texto.left(maximoDeParametrosEscECF).lastIndexOf(LF) + 1;
            if (tamanho <= 0)
                tamanho = (maximoDeParametrosEscECF / colunas) * colunas;
        }
        const QByteArray pedaco = texto.left(tamanho);
        Comando comando(linhaDeRelatorio);
        comando.TimeOut = int(pedaco.count(LF) / 4);
        Enviar(comando.AddParamString(pedaco));
        if (tamanho == colunas && !pedaco.endsWith(LF) && texto.size() > tamanho && texto[tamanho] == LF)
            ++tamanho;
        texto.remove(0, tamanho);
    }
}

void TVEVaECFEscECF::FechaRelatorio()
{
    Alterar(Comando(fecharRelatorio).AddParamInteger(1), fechamento);
    emPagamento_ = false;
    GravaArqMemoria();
}

void TVEVaECFEscECF::SegundaViaVinculado()
{
    Enviar(Comando(segundaVia));
}

void TVEVaECFEscECF::ReimpressaoVinculado()
{
    Enviar(Comando(reimpressao));
}

void TVEVaECFEscECF::CortaPapel(bool)
{
    Enviar(Comando(cortarPapel));
    Pausar(100);
}

void TVEVaECFEscECF::AbreGaveta()
{
    Enviar(Comando(abrirGaveta));
}

void TVEVaECFEscECF::LeituraX()
{
    Enviar(Comando(leituraX).AddParamInteger(0));
}

QStringList TVEVaECFEscECF::LeituraXSerial()
{
    return LinhasDe(Enviar(Comando(leituraX).AddParamInteger(1)));
}

QStringList TVEVaECFEscECF::LinhasDe(const RespostaEscECF& resposta) const
{
    QString texto = const_cast<TVEVaECFEscECF*>(this)->DecodificarPaginaDeCodigoECF(resposta.Texto());
    texto.replace("\r\n", "\n");
    return texto.split('\n');
}

/// A printer that will not set its clock takes the Z without the time, once.
void TVEVaECFEscECF::ReducaoZ(const QDateTime& dataHora)
{
    const auto reduzir = [this](const QDateTime& momento) {
        Comando comando(reducaoZ);
        if (momento.isValid())
            comando.AddParamDateTime(momento, 'D').AddParamDateTime(momento, 'H');
        else
            comando.AddParamString({}).AddParamString({});
        Enviar(comando.AddParamInteger(0));
    };
    try {
        reduzir(dataHora);
    } catch (const EVEVaECFErro& erro) {
        const bool relogioRecusado = erro.Codigo() == "13/03" || erro.Codigo() == "16/03";
        if (!dataHora.isValid() || !relogioRecusado)
            throw;
        reduzir({});
    }
    Pausar(800);
    RespostasComando.Clear();
    GravaArqMemoria(true);
}

void TVEVaECFEscECF::MudaHorarioVerao()
{
    MudaHorarioVerao(!HorarioVerao());
}

void TVEVaECFEscECF::MudaHorarioVerao(bool horarioVerao)
{
    Enviar(Comando(horarioDeVerao).AddParamInteger(horarioVerao ? 1 : 0));
}

void TVEVaECFEscECF::IdentificaOperador(const QString& nome)
{
    Enviar(Comando(identificarOperador).AddParamString(Campo(nome, 20)));
}

void TVEVaECFEscECF::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    const int colunas = Colunas();
    QByteArray texto = Campo(MD5, colunas).leftJustified(colunas, ' ');
    if (EhBematech())
        texto += ' ';
    paf_ = QString::fromLatin1((texto + CodificarPaginaDeCodigoECF(nomeVersao)).left(84));
    Enviar(Comando(identificarPAF).AddParamString(paf_.toLatin1()));
}

} // namespace velvora::ecf
