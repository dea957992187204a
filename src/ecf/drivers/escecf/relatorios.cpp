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
    cancelarDocumento = 31,
    identificarPAF = 24,
    horarioDeVerao = 80,
    identificarOperador = 154,
};

const QStringList& abertura = camposDeAberturaEscECF;
const QStringList& fechamento = camposDeFechamentoEscECF;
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
    qsizetype limite = colunas;
    const auto fechar = [&] {
        linhas << linha;
        linha.clear();
        limite = colunas;
    };
    for (qsizetype i = 0; i < entrada.size(); ++i) {
        const char byte = entrada[i];
        if (byte == LF) {
            fechar();
            continue;
        }
        linha += byte;
        // A tag's "<" or "</" is never left at the end of a line: the cut comes two characters later.
        if (linha.size() == colunas && (linha.endsWith('<') || linha.endsWith("</")))
            limite = colunas + 2;
        if (linha.size() >= limite) {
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
        if (EhBematech()) // a line that a tag made longer keeps its end
            umaLinha = umaLinha.leftJustified(colunas, ' ');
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
    Alterar(comando, abertura, Memoria::Reiniciar);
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

void TVEVaECFEscECF::MovimentoDeCaixa(int tipo, Currency valor, const QString& obs)
{
    Alterar(Comando(movimentoDeCaixa)
                .AddParamInteger(tipo)
                .AddParamDouble(valor, 2)
                .AddParamString(AjustaNota(CodificarPaginaDeCodigoECF(obs))),
            abertura, Memoria::Reiniciar);
    GravaArqMemoria();
}

void TVEVaECFEscECF::Sangria(Currency valor, const QString& obs, const QString&, const QString&, int)
{
    MovimentoDeCaixa(2, valor, obs);
}

void TVEVaECFEscECF::Suprimento(Currency valor, const QString& obs, const QString&, const QString&, int)
{
    MovimentoDeCaixa(1, valor, obs);
}

void TVEVaECFEscECF::AbreRelatorioGerencial(int indice)
{
    Alterar(Comando(abrirRelatorio).AddParamInteger(std::max(indice, 1)), abertura, Memoria::Reiniciar);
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

QStringList TVEVaECFEscECF::LinhasDe(const RespostaEscECF& resposta)
{
    QString texto = DecodificarPaginaDeCodigoECF(resposta.Texto());
    texto.replace("\r\n", "\n");
    return texto.split('\n');
}

/// A printer that will not set its clock takes the Z without the time; one with a document open has it cancelled
/// first. Each only once.
void TVEVaECFEscECF::ReducaoZ(const QDateTime& dataHora)
{
    QDateTime momento = dataHora;
    bool cancelou = false;
    for (;;) {
        Comando comando(reducaoZ);
        if (momento.isValid())
            comando.AddParamDateTime(momento, 'D').AddParamDateTime(momento, 'H');
        else
            comando.AddParamString({}).AddParamString({});
        try {
            Enviar(comando.AddParamInteger(0));
            break;
        } catch (const EVEVaECFErro& erro) {
            const bool relogioRecusado = erro.Codigo() == "13/03" || erro.Codigo() == "16/03";
            if (erro.Codigo() == "05/01" && !std::exchange(cancelou, true))
                Enviar(Comando(cancelarDocumento));
            else if (momento.isValid() && relogioRecusado)
                momento = {};
            else
                throw;
        }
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
