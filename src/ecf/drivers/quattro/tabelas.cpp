// The three tables (tax rates, payment forms, non-fiscal vouchers), their totals and their programming, and the
// cheques with their table of banks.
#include "ecf/drivers/quattro/quattro.h"

#include "base/arquivos.h"
#include "ecf/drivers/sweda/familia.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tabela_do_arquivo.h"

#include <QCoreApplication>

namespace velvora::ecf {
namespace {

// These sizes match the name replies read below: the forms arrive as 3 and 7 names, the vouchers
// as 8, 8 and 4, each name 15 bytes wide.
constexpr int aliquotasDaTabela = 15, formasDaTabela = 10, comprovantesDaTabela = 20;
constexpr const char* arquivoDeCheques = "Formato_cheque.txt";

/// The bank's code and the digits of its cheque model. The first row of a code is the one used.
constexpr const char* modelosDeCheque[] = {
    "00108080607071005", "00308080707061005", "00408080707071005", "00808080607061005", "02108080706071005",
    "02208080607071005", "02408080607071005", "02708080707061005", "02908120607081005", "03108080706071005",
    "03208070607081005", "03308080608071005", "03408070607071005", "03608070707061005", "03708080706071005",
    "03808110707061005", "04108070708071005", "04808080606061005", "07008080707071005", "10408080708091005",
    "15110070607071005", "15308080608061005", "18408080707071005", "20108090706061005", "21408080808081005",
    "23008080805091005", "23108080706081005", "23308080707061005", "23709090706071005", "24408080607071005",
    "25808100607061005", "26708080808061005", "29108060706071005", "29408080607071005", "30808080607071005",
    "32008080707081005", "34108100808081005", "34708090607081005", "35108080606081005", "35308080606061005",
    "35608110506061005", "35609100605071005", "36608090607061005", "36908090607061005", "37008070707061005",
    "37208080706081005", "37608100808081005", "38908100807081005", "39208070807071005", "39408060707091005",
    "39908080707071005", "40909090706061005", "42008070706071005", "42208080707071005", "42408100706071005",
    "47208060707081005", "47908100607061005", "48708080607071005", "48908070707071005", "49908070707071005",
    "61108080707061005", "74514070706071005", "90005050505050505",
};

// Both ends are included and count from 1, hence the + 1: from 8 to 112 gives 105 bytes, or seven
// names of 15.
QByteArray Entre(const QByteArray& resposta, qsizetype inicio, qsizetype fim)
{
    return Resposta(resposta).Trecho(inicio, fim - inicio + 1).Bytes();
}

// The last argument makes leftJustified cut as well as pad, so the field has exactly this width
// whatever the text.
QByteArray Preenchido(const QByteArray& texto, int largura)
{
    return texto.leftJustified(largura, ' ', true);
}

QString Zeros(qint64 valor, int digitos)
{
    return QString::number(valor).rightJustified(digitos, '0');
}

} // namespace

// Tax rates

void TVEVaECFQuattro::CarregaAliquotas()
{
    // Queried before the base class touches the list, so an exception here leaves the old rates in
    // place.
    const QByteArray registros = sweda::RegistrosDasAliquotas(*this, false);
    TVEVaECFClass::CarregaAliquotas();
    sweda::AdicionarAliquotas(*aliquotas_, registros, 16, 9);
}

void TVEVaECFQuattro::LerTotaisAliquota()
{
    TVEVaECFAliquotas& aliquotas = Aliquotas();
    QByteArray registros;
    if (const QByteArray r = Consulta("272", ".+C"); !r.isEmpty())
        registros += Entre(r, 95, 109);
    for (const char* consulta : {"273", "274", "275"})
        if (const QByteArray r = Consulta(consulta, ".+C"); !r.isEmpty())
            registros += Entre(r, 8, 122);
    for (qsizetype k = 0; k < std::ssize(aliquotas); ++k)
        aliquotas[k].Total = Resposta(registros).Trecho(15 * k + 4, 12).Valor();
}

// Takes the position asked for when it is a number from 1 to 15; anything else, an empty text
// included, means the first free one.
void TVEVaECFQuattro::ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao)
{
    const QByteArray valor = Z(aliquota, 4, 2);
    // Read again so that the search for a free position sees what the printer holds now.
    CarregaAliquotas();
    bool numero = false;
    int n = posicao.toInt(&numero);
    if (!numero || n < 1 || n > aliquotasDaTabela) {
        // T and S share one numbering, so a number is free only when neither letter uses it: with
        // T01 and S02 taken, the result is 3. If all are in use the loop ends with n at 16, which
        // the next test turns into an exception.
        for (n = 1; n <= aliquotasDaTabela; ++n)
            if (!AchaICMSIndice("T" + Zeros(n, 2)) && !AchaICMSIndice("S" + Zeros(n, 2)))
                break;
    }
    if (n > aliquotasDaTabela)
        throw EVEVaECFErro("Não há espaço para programar novas Aliquotas");
    const char letra = tipo == Tributo::ISSQN ? 'S' : 'T';
    EnviaComando("33" + QByteArray(1, letra) + Zeros(n, 2).toLatin1() + valor);
    // The position was chosen here and sent to the printer, so the entry can be added directly,
    // whereas payment forms and vouchers have to be read again.
    aliquotas_->Add({.Indice = letra + Zeros(n, 2), .Aliquota = aliquota, .Tipo = tipo});
}

TVEVaECFAliquota* TVEVaECFQuattro::AchaICMSAliquota(QString& aliquotaICMS)
{
    QString texto = aliquotaICMS;
    // A doubled letter loses its first copy, so "TT03" goes on as "T03".
    if (texto.startsWith("TT") || texto.startsWith("SS"))
        texto = texto.mid(1, 5);
    // Whatever follows the letter is replaced by two spaces: "I1" comes back as "I  ".
    if (texto.startsWith('F') || texto.startsWith('I') || texto.startsWith('N')) {
        aliquotaICMS = texto.left(1) + "  ";
        return nullptr;
    }
    if (texto.startsWith('S') || texto.startsWith('T')) {
        // The number is padded to two digits to match the stored indexes: "T3" becomes "T03".
        const QString indice = texto.left(1) + texto.mid(1, 2).rightJustified(2, '0');
        TVEVaECFAliquota* aliquota = AchaICMSIndice(indice);
        // The argument has not been changed yet, so the message shows what the caller wrote.
        if (!aliquota)
            throw EVEVaECFErro("Aliquota não encontrada: " + aliquotaICMS);
        aliquotaICMS = aliquota->Indice;
        return aliquota;
    }
    // Only text without one of the letters above gets here, for example a bare percentage, and it
    // is still as the caller passed it.
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

// Payment forms

void TVEVaECFQuattro::CarregaFormasPagamento()
{
    QByteArray nomes;
    // Positions 72 to 116 hold the first three names and the "296" reply the other seven. A reply
    // with the wrong prefix does not stop the load: if only the second is bad, the first three
    // forms are still listed.
    if (const QByteArray r = EnviaComando("295"); r.startsWith(".+T")) {
        nomes += Entre(r, 72, 116);
        if (const QByteArray r6 = EnviaComando("296"); r6.startsWith(".+T"))
            nomes += Entre(r6, 8, 112);
    }
    TVEVaECFClass::CarregaFormasPagamento();
    for (int i = 1; i <= formasDaTabela; ++i) {
        // Name i starts at offset 15 * (i - 1): the fourth is at 45, exactly where the names from
        // "296" begin.
        QByteArray nome = nomes.mid(15 * (i - 1), 15);
        while (nome.endsWith(' '))
            nome.chop(1);
        // An empty slot is skipped while i goes on counting, so Indice remains the slot's own
        // number: with slot 2 empty, the list holds "01" and then "03".
        if (nome.isEmpty())
            continue;
        // The leading "$" is how the printer's table marks a form that allows a linked voucher;
        // ProgramaFormaPagamento writes the same mark. It also stays in Descricao.
        formasPagamento_->push_back({.Indice = Zeros(i, 2),
                                     .Descricao = DecodificarPaginaDeCodigoECF(nome),
                                     .PermiteVinculado = nome.startsWith('$')});
    }
}

void TVEVaECFQuattro::LerTotaisFormaPagamento()
{
    TVEVaECFFormasPagamento& formas = FormasPagamento();
    QByteArray registros;
    if (const QByteArray r = Consulta("275", ".+C"); !r.isEmpty())
        registros += Entre(r, 8, 126);
    if (const QByteArray r = Consulta("276", ".+C"); !r.isEmpty())
        registros += Entre(r, 8, 55);
    for (qsizetype k = 0; k < std::ssize(formas); ++k)
        formas[k].Total = Resposta(registros).Trecho(16 * k + 5, 12).Valor();
}

void TVEVaECFQuattro::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString&)
{
    // The mark counts towards the 15 characters, which leaves 14 for the description of a form
    // that allows vouchers; longer text is cut.
    EnviaComando("37" + Preenchido(Texto((permiteVinculado ? "$" : "") + descricao), 15));
    // The printer numbers the new form; the list is read again rather than guessed.
    formasPagamento_.reset();
}

// Non-fiscal vouchers

void TVEVaECFQuattro::CarregaComprovantesNaoFiscais()
{
    QByteArray nomes;
    // The end positions give whole names: 8 to 127 is 120 bytes or eight names, and 8 to 67 is 60
    // bytes or four, twenty in all.
    for (const auto& [consulta, fim] : {std::pair{"297", 127}, std::pair{"298", 127}, std::pair{"299", 67}}) {
        const QByteArray r = EnviaComando(consulta);
        if (!r.startsWith(".+T"))
            return; // the list stays as it was
        nomes += Entre(r, 8, fim);
    }
    // Has to stay after the three queries: the early return above keeps the old list only because
    // nothing has touched it by then.
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    for (int i = 1; i <= comprovantesDaTabela; ++i) {
        const QByteArray nome = nomes.mid(15 * (i - 1), 15).trimmed();
        // A slot can be unused in two ways, blank or filled with dashes.
        if (nome.isEmpty() || nome == QByteArray(15, '-'))
            continue;
        // Voucher indexes start at 11: slot 1 becomes "11" and slot 20 becomes "30".
        comprovantesNaoFiscais_->push_back(
            {.Indice = Zeros(i + 10, 2), .Descricao = DecodificarPaginaDeCodigoECF(nome)});
    }
}

void TVEVaECFQuattro::LerTotaisComprovanteNaoFiscal()
{
    TVEVaECFComprovantesNaoFiscais& comprovantes = ComprovantesNaoFiscais();
    QByteArray registros;
    // Records are 16 bytes long and the ranges start on whole ones: 56 to 119 holds four, and 8 to
    // 119 in each of the next two replies holds seven. The last two of the twenty come from "279".
    if (const QByteArray r = Consulta("276", ".+C"); !r.isEmpty())
        registros += Entre(r, 56, 119);
    for (const char* consulta : {"277", "278"})
        if (const QByteArray r = Consulta(consulta, ".+C"); !r.isEmpty())
            registros += Entre(r, 8, 119);
    if (const QByteArray r = Consulta("279", ".+C"); !r.isEmpty())
        registros += Entre(r, 8, 67);
    for (qsizetype k = 0; k < std::ssize(comprovantes); ++k) {
        // For k = 1 the record starts at 17, with the counter in its first 4 bytes and the total
        // in the other 12.
        const Resposta registro = Resposta(registros).Trecho(16 * k + 1, 16);
        comprovantes[k].Contador = int(registro.Trecho(1, 4).Inteiro());
        comprovantes[k].Total = registro.Trecho(5, 12).Valor();
    }
}

void TVEVaECFQuattro::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString&)
{
    // An omitted type counts as "+", an entry of funds. Anything outside the three signs is
    // refused before a command is sent.
    const QString sinal = tipo.isEmpty() ? QString("+") : tipo;
    if (sinal != "&" && sinal != "+" && sinal != "-")
        throw EVEVaECFErro("Os Tipos válidos para Quattro são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n"
                           "+  Entrada de Recursos\r\n-  Saida de Recursos");
    // The sign takes the first of the 15 characters, so a description longer than 14 is cut.
    EnviaComando("38N" + Preenchido(Texto(sinal + descricao), 15));
    // The printer numbers the new voucher; the list is read again rather than guessed.
    comprovantesNaoFiscais_.reset();
}

// Cheques

void TVEVaECFQuattro::SetArqFormato_ChequeTXT(const QString& arquivo)
{
    arqFormatoCheque_ = arquivo;
    // Loaded at once instead of on first use, so trouble with the chosen file shows up when it is
    // set and not in the middle of a cheque.
    CarregaModelosCheque();
}

void TVEVaECFQuattro::CarregaModelosCheque()
{
    // A chosen file that is missing leaves the built-in rows in use, and says so.
    const bool escolhido = !arqFormatoCheque_.isEmpty();
    // With no file chosen, the one next to the executable is tried. The last argument tells the
    // loader whether the file was chosen, and so whether its absence is worth reporting.
    CarregarTabelaDoArquivo(modelosCheque_,
                            escolhido ? arqFormatoCheque_
                                      : JuntarCaminho(QCoreApplication::applicationDirPath(), arquivoDeCheques),
                            modelosDeCheque, escolhido);
}

const QStringList& TVEVaECFQuattro::ModelosCheque()
{
    // Covers the case where no file was ever set: the first use loads the table.
    if (modelosCheque_.isEmpty())
        CarregaModelosCheque();
    return modelosCheque_;
}

QString TVEVaECFQuattro::AchaModeloBanco(const QString& banco)
{
    // Brings the bank to the three digits that start each row: " 33 " becomes "033".
    const QString codigo = banco.trimmed().rightJustified(3, '0').left(3);
    for (const QString& linha : ModelosCheque()) {
        if (linha.left(3) != codigo)
            continue;
        // Rows may come from a text file, so anything but digits is dropped after the bank's code.
        // The built-in row of 033 gives "08080608071005".
        QString digitos;
        for (const QChar caractere : linha.mid(3))
            if (caractere.isDigit())
                digitos += caractere;
        return digitos;
    }
    return {};
}

// Commands "5901" to "5908" fill in the cheque one field at a time, and "5909" then prints it, so
// that one has to come last.
void TVEVaECFQuattro::ImprimeCheque(const Cheque& cheque)
{
    // Called for its loading alone: an error in reading the table then arises before the printer
    // has received part of a cheque.
    ModelosCheque();
    const QString observacao = cheque.Observacao;
    EnviaComando("5901" + Texto(cheque.Favorecido).left(65));
    EnviaComando("5902" + Texto(cheque.Cidade).left(30));
    // Day and month take two digits each and the year its last two: day 5 of month 3 starts the
    // field with "0503".
    EnviaComando("5903" + cheque.Data.toString("ddMM").toLatin1() + Zeros(cheque.Data.year(), 4).right(2).toLatin1());
    EnviaComando("5904" + Z(cheque.Valor, 12, 2));
    // The note fills two lines, characters 1 to 60 here and 61 to 120 in the next command;
    // anything beyond that is not sent.
    EnviaComando("5905" + Texto(observacao.left(60)));
    EnviaComando("5906" + Texto(observacao.mid(60, 60)));
    EnviaComando("5907Real");
    EnviaComando("5908Reais");
    bool numero = false;
    const int banco = cheque.Banco.trimmed().toInt(&numero);
    // A bank that is not a number is treated as bank 1. The same three digits go to the printer
    // and to the model lookup, so the two cannot disagree.
    const QByteArray codigo = Z(numero ? banco : 1, 3);
    // For a bank without a row the lookup is empty and the command ends at the "S".
    Imprimir("5909" + codigo + "S" + AchaModeloBanco(QString::fromLatin1(codigo)).toLatin1(), 30);
}

void TVEVaECFQuattro::CancelaImpressaoCheque()
{
    // Sends nothing and throws on every call, so the caller has to be ready for the exception; the
    // message tells the operator what to do at the printer.
    throw EVEVaECFErro("Impressora " + ModeloStr() +
                       " não possui comando para cancelar a impressão de cheques. \r\nPor favor desligue e ligue a "
                       "impressora ou insira um documento.");
}

} // namespace velvora::ecf
