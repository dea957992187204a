#include "support/boleto/cnab400/cnab400_bb.h"

#include <QSet>

namespace velvora::test::cnab400 {
namespace {

constexpr int largura = 400;

bool SoDigitos(const QByteArray& texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SoBrancos(const QByteArray& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' '; });
}

int ModuloOnze(const QString& digitos, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma % 11;
}

QString DigitosDeDocumento(const QString& base, int pesoMaximo)
{
    QString com = base;
    for (int i = 0; i < 2; ++i) {
        const int resto = ModuloOnze(com, pesoMaximo);
        com += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return com;
}

/// One line under reading: every field is taken by its positions from 1, and every fault is named with them.
class Linha {
public:
    Linha(const QByteArray& registro, int numero, QStringList& erros)
        : registro_(registro), numero_(numero), erros_(erros)
    {
    }

    QByteArray Texto(int de, int ate) const { return registro_.mid(de - 1, ate - de + 1); }

    void Erro(int de, int ate, const char* campo, const QString& motivo) const
    {
        erros_ << QStringLiteral("linha %1, posições %2-%3 (%4): %5").arg(numero_).arg(de).arg(ate).arg(campo, motivo);
    }

    void Fixo(int de, const QByteArray& esperado, const char* campo) const
    {
        const int ate = de + int(esperado.size()) - 1;
        if (Texto(de, ate) != esperado)
            Erro(de, ate, campo, QStringLiteral("\"%1\" em vez de \"%2\"").arg(Texto(de, ate), esperado));
    }

    void Brancos(int de, int ate, const char* campo) const
    {
        if (!SoBrancos(Texto(de, ate)))
            Erro(de, ate, campo, QStringLiteral("\"%1\" onde vão brancos").arg(Texto(de, ate)));
    }

    QString Numero(int de, int ate, const char* campo) const
    {
        const QByteArray texto = Texto(de, ate);
        if (!SoDigitos(texto))
            Erro(de, ate, campo, QStringLiteral("\"%1\" não é numérico").arg(texto));
        return QString::fromLatin1(texto);
    }

    qint64 Centavos(int de, int ate, const char* campo) const { return Numero(de, ate, campo).toLongLong(); }

    QString Alfa(int de, int ate) const { return QString::fromLatin1(Texto(de, ate)).trimmed(); }

    QString Preenchido(int de, int ate, const char* campo) const
    {
        const QString texto = Alfa(de, ate);
        if (texto.isEmpty())
            Erro(de, ate, campo, QStringLiteral("vazio"));
        return texto;
    }

    /// "ddmmaa"; `vazias` are the texts that the field may hold instead of a date.
    QDate Data(int de, const char* campo, std::initializer_list<const char*> vazias = {}) const
    {
        const QByteArray texto = Texto(de, de + 5);
        for (const char* vazia : vazias)
            if (texto == vazia)
                return {};
        const QDate data = SoDigitos(texto)
                               ? QDate(2000 + texto.mid(4, 2).toInt(), texto.mid(2, 2).toInt(), texto.left(2).toInt())
                               : QDate();
        if (!data.isValid())
            Erro(de, de + 5, campo, QStringLiteral("\"%1\" não é uma data ddmmaa").arg(texto));
        return data;
    }

    void Sequencial() const
    {
        if (Texto(395, 400) != QByteArray::number(numero_).rightJustified(6, '0'))
            Erro(395, 400, "número sequencial", QStringLiteral("\"%1\" na linha %2").arg(Texto(395, 400)).arg(numero_));
    }

    /// The kind of a person ("01" CPF, "02" CNPJ) and the fourteen digits of its document.
    QString Inscricao(int tipo, const char* campo) const
    {
        const QByteArray kind = Texto(tipo, tipo + 1);
        const QString digitos = Numero(tipo + 2, tipo + 15, campo);
        if (kind == "01" ? !CpfValido(digitos) : kind == "02" ? !CnpjValido(digitos) : true)
            Erro(tipo, tipo + 15, campo,
                 QStringLiteral("tipo \"%1\" com \"%2\" não é CPF (01) nem CNPJ (02) válido").arg(kind, digitos));
        return digitos;
    }

    const QByteArray& Registro() const { return registro_; }
    int Numero() const { return numero_; }

private:
    QByteArray registro_;
    int numero_;
    QStringList& erros_;
};

const QSet<int> comandosDeRemessa{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 16, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
const QSet<int> ocorrenciasDeRetorno{2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24,
                                     25, 26, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 44, 46, 72, 96, 97, 98};
const QSet<QString> carteiras{"11", "12", "15", "16", "17", "18", "31", "51"};
const QSet<QString> ufs{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                        "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QString SemZerosAEsquerda(QString numero)
{
    while (numero.size() > 1 && numero.startsWith('0'))
        numero.remove(0, 1);
    return numero;
}

void LerCabecalho(const Linha& l, ArquivoBb& arquivo)
{
    const bool remessa = l.Texto(2, 2) == "1";
    if (!remessa && l.Texto(2, 2) != "2") {
        l.Erro(1, 9, "identificação",
               QStringLiteral("\"%1\" não é remessa (01REMESSA) nem retorno (02RETORNO)").arg(l.Texto(1, 9)));
        return;
    }
    arquivo.sentido = remessa ? Sentido::Remessa : Sentido::Retorno;
    l.Fixo(1, remessa ? "01REMESSA01COBRANCA" : "02RETORNO01COBRANCA", "identificação");
    l.Brancos(20, 26, "complemento do serviço");
    arquivo.agencia = l.Numero(27, 30, "agência");
    arquivo.conta = l.Numero(32, 39, "conta");
    arquivo.nomeDoCedente = l.Preenchido(47, 76, "nome do cedente");
    l.Fixo(77, "001BANCO DO BRASIL", "banco");
    arquivo.data = l.Data(95, "data de gravação");
    arquivo.numero = l.Numero(101, 107, "número do arquivo").toInt();
    // Agreements of up to six digits go at 41-46; one of seven leaves zeros there and goes further on.
    const int seteDigitos = remessa ? 130 : 150;
    const QByteArray curto = l.Texto(41, 46);
    if (SoDigitos(curto) && curto.toLongLong() > 0)
        arquivo.convenio = SemZerosAEsquerda(QString::fromLatin1(curto));
    else
        arquivo.convenio = SemZerosAEsquerda(l.Numero(seteDigitos, seteDigitos + 6, "convênio de sete dígitos"));
    l.Fixo(395, "000001", "número sequencial");
}

void LerDetalhe(const Linha& l, const ArquivoBb& arquivo, DetalheBb& d)
{
    const bool remessa = arquivo.sentido == Sentido::Remessa;
    const bool sete = d.tipo == '7';
    d.linha = l.Numero();
    d.registro = l.Registro();
    l.Inscricao(2, "inscrição do cedente");
    d.agencia = l.Numero(18, 21, "agência");
    d.conta = l.Numero(23, 30, "conta");
    if (d.agencia.toInt() != arquivo.agencia.toInt() || d.conta.toLongLong() != arquivo.conta.toLongLong())
        l.Erro(18, 30, "agência e conta",
               QStringLiteral("%1/%2 diferem do cabeçalho (%3/%4)")
                   .arg(d.agencia, d.conta, arquivo.agencia, arquivo.conta));
    const int fimDoConvenio = sete ? 38 : 37;
    d.convenio = SemZerosAEsquerda(l.Alfa(32, fimDoConvenio));
    if (!SoDigitos(d.convenio.toLatin1()) || d.convenio != arquivo.convenio)
        l.Erro(32, fimDoConvenio, "convênio",
               QStringLiteral("\"%1\" não é o convênio do cabeçalho (%2)").arg(d.convenio, arquivo.convenio));
    if ((d.convenio.size() == 7) != sete)
        l.Erro(1, 1, "tipo de registro",
               QStringLiteral("convênio de %1 dígitos em registro tipo %2").arg(d.convenio.size()).arg(d.tipo));
    d.controleDoParticipante = l.Alfa(fimDoConvenio + 1, fimDoConvenio + 25);

    if (sete) {
        d.nossoNumero = l.Numero(64, 80, "nosso número");
    } else {
        d.nossoNumero = l.Numero(63, 73, "nosso número");
        d.digito = QString::fromLatin1(l.Texto(74, 74));
    }
    const bool numeradoPeloBanco = d.nossoNumero.count('0') == d.nossoNumero.size();
    if (!numeradoPeloBanco && !d.nossoNumero.startsWith(d.convenio))
        l.Erro(sete ? 64 : 63, sete ? 80 : 73, "nosso número",
               QStringLiteral("\"%1\" não começa pelo convênio %2").arg(d.nossoNumero, d.convenio));
    if (!sete && !numeradoPeloBanco && d.digito != DigitoDoNossoNumero(d.nossoNumero))
        l.Erro(74, 74, "dígito do nosso número",
               QStringLiteral("\"%1\" em vez de \"%2\"").arg(d.digito, DigitoDoNossoNumero(d.nossoNumero)));

    d.carteira = l.Numero(107, 108, "carteira");
    if (!carteiras.contains(d.carteira))
        l.Erro(107, 108, "carteira", QStringLiteral("\"%1\" não é carteira do banco").arg(d.carteira));
    d.ocorrencia = l.Numero(109, 110, remessa ? "comando" : "ocorrência").toInt();
    if (!(remessa ? comandosDeRemessa : ocorrenciasDeRetorno).contains(d.ocorrencia))
        l.Erro(109, 110, remessa ? "comando" : "ocorrência",
               QStringLiteral("\"%1\" não é código do banco").arg(l.Texto(109, 110)));

    if (remessa) {
        if (sete) {
            l.Numero(81, 84, "prestação e grupo de valor");
            d.variacao = l.Numero(92, 94, "variação da carteira");
            l.Numero(95, 101, "caução e borderô");
        } else {
            l.Numero(75, 78, "indicativos");
            d.variacao = l.Numero(86, 88, "variação da carteira");
            l.Numero(89, 101, "caução, responsabilidade e borderô");
        }
        d.numeroDocumento = l.Preenchido(111, 120, "número do título");
        d.vencimento = l.Data(121, "vencimento", {"888888", "999999"});
        d.valor = l.Centavos(127, 139, "valor do título");
        if (d.valor <= 0)
            l.Erro(127, 139, "valor do título", "zero");
        l.Fixo(140, "001", "banco cobrador");
        l.Numero(143, 146, "agência cobradora");
        d.especie = l.Numero(148, 149, "espécie");
        if (l.Texto(150, 150) != "A" && l.Texto(150, 150) != "N")
            l.Erro(150, 150, "aceite", QStringLiteral("\"%1\" não é A nem N").arg(l.Texto(150, 150)));
        d.emissao = l.Data(151, "data de emissão");
        d.instrucoes = l.Numero(157, 160, "instruções");
        d.juros = l.Centavos(161, 173, "juros de mora por dia");
        l.Data(174, "data limite do desconto", {"000000", "777777"});
        d.desconto = l.Centavos(180, 192, "valor do desconto");
        l.Centavos(193, 205, "valor do IOF");
        d.abatimento = l.Centavos(206, 218, "valor do abatimento");
        d.tipoDoPagador = QString::fromLatin1(l.Texto(219, 220));
        d.documentoDoPagador = l.Inscricao(219, "inscrição do pagador");
        d.nomeDoPagador = l.Preenchido(235, 271, "nome do pagador");
        l.Brancos(272, 274, "brancos");
        l.Preenchido(275, 314, "endereço do pagador");
        l.Numero(327, 334, "CEP do pagador");
        l.Preenchido(335, 349, "cidade do pagador");
        if (!ufs.contains(l.Alfa(350, 351)))
            l.Erro(350, 351, "UF do pagador", QStringLiteral("\"%1\" não é UF").arg(l.Texto(350, 351)));
        if (!SoBrancos(l.Texto(392, 393)))
            l.Numero(392, 393, "dias de protesto");
        l.Brancos(394, 394, "branco");
        return;
    }

    d.dataDaOcorrencia = l.Data(111, "data da ocorrência");
    d.numeroDocumento = l.Alfa(117, 126);
    d.vencimento = l.Data(147, "vencimento", {"000000", "888888", "999999"});
    d.valor = l.Centavos(153, 165, "valor do título");
    l.Numero(166, 168, "banco recebedor");
    d.dataDoCredito = l.Data(176, "data do crédito", {"000000", "      "});
    d.tarifa = l.Centavos(182, 188, "tarifa");
    l.Centavos(189, 201, "outras despesas");
    l.Centavos(202, 214, "juros do desconto");
    l.Centavos(215, 227, "IOF");
    d.abatimento = l.Centavos(228, 240, "abatimento");
    d.desconto = l.Centavos(241, 253, "desconto concedido");
    d.valorRecebido = l.Centavos(254, 266, "valor recebido");
    d.juros = l.Centavos(267, 279, "juros de mora");
    l.Centavos(280, 292, "outros recebimentos");
    if (d.Liquidacao()) {
        if (d.valorRecebido <= 0)
            l.Erro(254, 266, "valor recebido", "zero num título liquidado");
        if (!d.dataDoCredito.isValid())
            l.Erro(176, 181, "data do crédito", "vazia num título liquidado");
    }
}

} // namespace

bool DetalheBb::Liquidacao() const
{
    return (ocorrencia >= 5 && ocorrencia <= 8) || ocorrencia == 15 || ocorrencia == 46;
}

QChar DigitoDoNossoNumero(const QString& numero)
{
    int soma = 0;
    int peso = 9;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += numero[i].digitValue() * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int digito = soma % 11;
    return digito == 10 ? QChar('X') : QChar('0' + digito);
}

bool CnpjValido(const QString& digitos)
{
    return digitos.size() == 14 && digitos.count(digitos[0]) != 14 &&
           DigitosDeDocumento(digitos.left(12), 9) == digitos;
}

bool CpfValido(const QString& digitos)
{
    const QString cpf = digitos.right(11);
    return digitos.size() >= 11 && digitos.left(digitos.size() - 11).count('0') == digitos.size() - 11 &&
           cpf.count(cpf[0]) != 11 && DigitosDeDocumento(cpf.left(9), 11) == cpf;
}

ArquivoBb LerArquivoBb(const QByteArray& bytes)
{
    ArquivoBb arquivo;
    QList<QByteArray> registros;
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        const qsizetype fim = bytes.indexOf("\r\n", inicio);
        const QByteArray registro = bytes.mid(inicio, fim < 0 ? -1 : fim - inicio);
        const int numero = int(registros.size()) + 1;
        if (fim < 0)
            arquivo.erros << QStringLiteral("linha %1: sem CR LF no fim").arg(numero);
        if (registro.size() != largura)
            arquivo.erros
                << QStringLiteral("linha %1: %2 caracteres em vez de %3").arg(numero).arg(registro.size()).arg(largura);
        if (registro.contains('\n') || registro.contains('\r'))
            arquivo.erros << QStringLiteral("linha %1: quebra de linha sem CR LF").arg(numero);
        if (std::any_of(registro.begin(), registro.end(), [](char c) { return c < ' ' || c > '~'; }))
            arquivo.erros << QStringLiteral("linha %1: caractere fora do ASCII imprimível").arg(numero);
        registros << registro.leftJustified(largura, ' ', true);
        inicio = fim < 0 ? bytes.size() : fim + 2;
    }
    if (registros.size() < 2) {
        arquivo.erros << QStringLiteral("arquivo sem cabeçalho e trailer");
        return arquivo;
    }

    for (int i = 0; i < registros.size(); ++i) {
        const Linha l(registros[i], i + 1, arquivo.erros);
        const char tipo = registros[i][0];
        if (i == 0) {
            if (tipo != '0')
                l.Erro(1, 1, "tipo de registro",
                       QStringLiteral("\"%1\" na primeira linha, que é o cabeçalho (0)").arg(tipo));
            LerCabecalho(l, arquivo);
            continue;
        }
        l.Sequencial();
        if (i == registros.size() - 1) {
            if (tipo != '9')
                l.Erro(1, 1, "tipo de registro",
                       QStringLiteral("\"%1\" na última linha, que é o trailer (9)").arg(tipo));
            else if (arquivo.sentido == Sentido::Remessa)
                l.Brancos(2, 394, "trailer");
            else
                l.Fixo(2, "201001", "identificação do trailer");
            continue;
        }
        if (tipo == '1' || tipo == '7') {
            DetalheBb detalhe;
            detalhe.tipo = tipo;
            LerDetalhe(l, arquivo, detalhe);
            arquivo.detalhes.push_back(std::move(detalhe));
        } else if (tipo == '5') {
            if (arquivo.detalhes.empty() || arquivo.detalhes.back().linha != i)
                l.Erro(1, 1, "tipo de registro", "registro 5 que não segue um detalhe");
            else if (arquivo.sentido == Sentido::Remessa) {
                l.Numero(2, 22, "multa");
                l.Brancos(23, 394, "brancos");
            }
        } else {
            l.Erro(1, 1, "tipo de registro", QStringLiteral("\"%1\" entre o cabeçalho e o trailer").arg(tipo));
        }
    }
    return arquivo;
}

} // namespace velvora::test::cnab400
