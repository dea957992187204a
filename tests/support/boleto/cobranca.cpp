#include "support/boleto/cobranca.h"

#include <QFile>

namespace velvora::test {
namespace {

QString ComDigitoDeCampo(const QString& digitos)
{
    constexpr int dobro[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        const int digito = digitos[i].digitValue();
        soma += (digitos.size() - i) % 2 ? dobro[digito] : digito;
    }
    return QString(digitos + QString::number(soma * 9 % 10)).insert(5, '.');
}

} // namespace

QByteArray RegistroCnab(int tamanho, const Posicoes& campos)
{
    QByteArray registro(tamanho, ' ');
    for (const auto& [posicao, texto] : campos)
        registro.replace(posicao - 1, texto.size(), texto);
    return registro;
}

QByteArray ArquivoCnab(const QByteArrayList& registros)
{
    return registros.join("\r\n") + "\r\n";
}

QByteArrayList LerCnab(const QString& caminho, int tamanho, int larguraDoCabecalho)
{
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArrayList registros;
    while (!arquivo.atEnd()) {
        const QByteArray linha = arquivo.readLine();
        const int largura = registros.isEmpty() && larguraDoCabecalho ? larguraDoCabecalho : tamanho;
        EXPECT_EQ(linha.mid(largura), "\r\n") << "record " << registros.size() + 1;
        registros << linha.left(largura);
    }
    return registros;
}

void ConferirPosicoes(const QByteArray& registro, const Posicoes& campos)
{
    for (const auto& [posicao, texto] : campos)
        EXPECT_EQ(registro.mid(posicao - 1, texto.size()), texto) << "at position " << posicao;
}

BoletoLido::BoletoLido(const QString& codigoBarras)
{
    if (codigoBarras.size() != 44) {
        ADD_FAILURE() << "not 44 digits: " << codigoBarras;
        return;
    }
    const QString pesos = "4329-876543298765432987654329876543298765432";
    int soma = 0;
    for (int i = 0; i < 44; ++i)
        soma += i == 4 ? 0 : codigoBarras[i].digitValue() * pesos[i].digitValue();
    EXPECT_EQ(codigoBarras[4].digitValue(), soma % 11 < 2 ? 1 : 11 - soma % 11) << codigoBarras;
    EXPECT_EQ(codigoBarras[3].digitValue(), 9);

    banco = codigoBarras.left(3);
    fator = codigoBarras.mid(5, 4).toInt();
    centavos = codigoBarras.mid(9, 10).toLongLong();
    campoLivre = codigoBarras.right(25);
    linhaDigitavel =
        QString("%1 %2 %3 %4 %5")
            .arg(ComDigitoDeCampo(codigoBarras.left(4) + campoLivre.left(5)), ComDigitoDeCampo(campoLivre.mid(5, 10)),
                 ComDigitoDeCampo(campoLivre.right(10)), codigoBarras.mid(4, 1), codigoBarras.mid(5, 14));
}

void BancoDoBrasil(boleto::TVEVaBanco& banco)
{
    banco.SetTipoCobranca(boleto::cobBancoDoBrasil);
}

TesteDeCobranca::TesteDeCobranca(EscolhaDoBanco escolher)
{
    escolher(cobranca.Banco);
    cobranca.DirArqRemessa = pasta.Caminho("remessas");
    PrepararCedente(cobranca.Cedente);
}

void PrepararCedente(boleto::TVEVaCedente& cedente)
{
    cedente.Nome = "Posto São João Ltda";
    cedente.SetCNPJCPF("11222333000181");
    cedente.SetAgencia("345");
    cedente.AgenciaDigito = "X";
    cedente.SetConta("67890");
    cedente.ContaDigito = "1";
    cedente.Convenio = "1234567";
    cedente.Modalidade = "19";
}

boleto::TVEVaTitulo& TesteDeCobranca::NovoTitulo(const QString& nossoNumero, const QString& carteira)
{
    boleto::TVEVaTitulo& titulo = cobranca.CriarTituloNaLista();
    titulo.SetCarteira(carteira);
    titulo.SetNossoNumero(nossoNumero);
    titulo.NumeroDocumento = "nf" + nossoNumero.right(4);
    titulo.DataDocumento = QDate(2024, 3, 11);
    titulo.Vencimento = QDate(2024, 4, 10);
    titulo.ValorDocumento = Currency::DeCentavos(123456);

    boleto::TVEVaSacado& sacado = titulo.Sacado;
    sacado.NomeSacado = "Maria da Conceição";
    sacado.CNPJCPF = "123.456.789-09";
    sacado.Logradouro = "Rua das Flores";
    sacado.Numero = "12";
    sacado.Bairro = "Centro";
    sacado.Cidade = "Campinas";
    sacado.UF = "SP";
    sacado.CEP = "13010-000";
    return titulo;
}

void ConferirMotivos(const boleto::TVEVaBanco& banco, std::span<const MotivoEsperado> casos)
{
    for (const MotivoEsperado& caso : casos)
        EXPECT_EQ(banco->CodMotivoRejeicaoToDescricao(caso.tipo, caso.motivo), caso.descricao)
            << "kind " << int(caso.tipo) << ", reason " << caso.motivo;
}

void ConferirOcorrencias(boleto::TVEVaBoleto& cobranca, std::span<const OcorrenciaEsperada> casos)
{
    for (const OcorrenciaEsperada& caso : casos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
        EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(caso.tipo), QString(caso.devolvido)) << caso.codigo;
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(caso.tipo), QString(caso.descricao)) << caso.codigo;
    }
}

void ConferirRetornosRecusados(boleto::TVEVaBoleto& cobranca, std::span<const RetornoRecusado> casos)
{
    for (const RetornoRecusado& recusa : casos) {
        EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(recusa.arquivo); }), Contem(recusa.mensagem));
        EXPECT_TRUE(cobranca.ListadeBoletos.empty()) << recusa.mensagem;
    }
}

} // namespace velvora::test
