#include "dfe/nfse/print/leiaute.h"

#include "base/juntar.h"
#include "base/numeros.h"
#include "dfe/print/formulario.h"

namespace velvora::nfse {

using namespace report;
using namespace dfe::formulario;

namespace {

constexpr double kAlturaDoCabecalho = 26;
constexpr double kLarguraDoNumero = 52;

QString Endereco(const auto& parte)
{
    return Juntar({Juntar({parte.Endereco, parte.Numero}, ", "), parte.Complemento, parte.Bairro}, " - ");
}

// A name read from the table of municipalities already ends in its state.
QString Cidade(const auto& parte)
{
    if (!parte.UF.isEmpty() && parte.xMunicipio.endsWith('/' + parte.UF, Qt::CaseInsensitive))
        return parte.xMunicipio;
    return Juntar({parte.xMunicipio, parte.UF}, "/");
}

QString SimNao(const QString& codigo)
{
    return codigo == "1" ? "Sim" : "Não";
}

class DANFSe {
public:
    DANFSe(const DadosDoDANFSe& dados, const OpcoesDoDANFSe& opcoes)
        : dados_(dados), opcoes_(opcoes), papel_(Folha(opcoes)), largura_(papel_.ContentWidth()), folhas_(papel_)
    {
    }

    Document Desenhar();

private:
    Band Cabecalho() const;
    Band Prestador() const;
    Band Tomador() const;
    Band Discriminacao() const;
    Band Itens() const;
    Band Servico() const;
    Band Valores() const;
    Band ConstrucaoCivil() const;
    Band Transportadora() const;
    Band OutrasInformacoes() const;
    Band Canhoto() const;

    const DadosDoDANFSe& dados_;
    const OpcoesDoDANFSe& opcoes_;
    Paper papel_;
    double largura_;
    Paginator folhas_;
};

Band DANFSe::Cabecalho() const
{
    const ParametrosDoDANFSe& parametros = dados_.Parametros;
    const IdentificacaoDoDANFSe& id = dados_.Identificacao;
    Band cabecalho = Quadro(largura_);
    const double titulo = largura_ - kLarguraDoNumero;
    cabecalho.Field({0, 0, titulo, kAlturaDoCabecalho}, {});
    QRectF texto(1.5, 1, titulo - 3, kAlturaDoCabecalho - 2);
    if (!parametros.LogoPrefCarregado.isNull()) {
        const double lado = parametros.LogoPrefExpandido == "0" ? 40 : 22;
        cabecalho.Picture({texto.topLeft(), QSizeF(lado, texto.height())}, parametros.LogoPrefCarregado);
        texto.adjust(lado + 1.5, 0, 0, 0);
    }
    cabecalho.Text({texto.left(), texto.top(), texto.width(), 9}, parametros.Nome_Prefeitura,
                   Letra(11).Bold().Center().Middle());
    cabecalho.Text({texto.left(), texto.top() + 9.5, texto.width(), 14}, "NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-e",
                   Letra(11.5).Bold().Center().Middle());

    const double altura = kAlturaDoCabecalho / 3;
    const auto caixa = [&](int linha) { return QRectF(titulo, altura * linha, kLarguraDoNumero, altura); };
    const Style valor = Letra(10).Bold().Center().Bottom();
    cabecalho.Field(caixa(0), "NÚMERO DA NFS-e", id.NumeroNFSe, valor);
    cabecalho.Field(caixa(1), "DATA E HORA DE EMISSÃO", id.DataEmissao, valor);
    cabecalho.Field(caixa(2), "CÓDIGO DE VERIFICAÇÃO", id.CodigoVerificacao, valor);

    Linha(cabecalho, {Centrado("COMPETÊNCIA", id.Competencia), Centrado("NÚMERO DO RPS", id.Numero),
                      Centrado("SÉRIE DO RPS", id.Serie), Centrado("NFS-e SUBSTITUÍDA", id.NFSeSubstituida)});
    return cabecalho;
}

Band DANFSe::Prestador() const
{
    const PrestadorDoDANFSe& prestador = dados_.Prestador;
    const ParametrosDoDANFSe& parametros = dados_.Parametros;
    Band quadro = Secao(largura_, "PRESTADOR DE SERVIÇOS");
    Band campos = Quadro(largura_);
    constexpr int kLinhas = 4;
    double recuo = 0;
    if (!parametros.LogoCarregado.isNull()) {
        recuo = parametros.LogoExpandido == "0" ? 50 : 30;
        campos.Field({0, 0, recuo, kLinhas * kAlturaDaLinha}, {});
        campos.Picture({1, 1, recuo - 2, kLinhas * kAlturaDaLinha - 2}, parametros.LogoCarregado);
    }
    const double largura = largura_ - recuo;
    const auto linha = [&](int numero, const std::vector<FormField>& conteudo) {
        campos.Fields({recuo, numero * kAlturaDaLinha, largura, kAlturaDaLinha}, conteudo);
    };
    linha(0, {{"RAZÃO SOCIAL", prestador.RazaoSocial}, {"NOME FANTASIA", prestador.NomeFantasia, largura * 0.35}});
    linha(1, {{"CPF/CNPJ", prestador.Cnpj, 38},
              {"INSCRIÇÃO MUNICIPAL", prestador.InscricaoMunicipal},
              {"INSCRIÇÃO ESTADUAL", prestador.InscricaoEstadual},
              {"TELEFONE", prestador.Telefone, 32}});
    linha(2, {{"ENDEREÇO", Endereco(prestador)}, {"MUNICÍPIO", Cidade(prestador), 45}, {"CEP", prestador.CEP, 20}});
    linha(3, {{"E-MAIL", prestador.Email}});
    quadro.Append(campos);
    return quadro;
}

Band DANFSe::Tomador() const
{
    const TomadorDoDANFSe& tomador = dados_.Tomador;
    Band quadro = Secao(largura_, "TOMADOR DE SERVIÇOS");
    Linha(quadro, {{"RAZÃO SOCIAL / NOME", tomador.RazaoSocial},
                   {"CPF/CNPJ", tomador.CpfCnpj, 38},
                   {"INSCRIÇÃO MUNICIPAL", tomador.InscricaoMunicipal, 32},
                   {"INSCRIÇÃO ESTADUAL", tomador.InscricaoEstadual, 32}});
    Linha(quadro, {{"ENDEREÇO", Endereco(tomador)}, {"MUNICÍPIO", Cidade(tomador), 45}, {"CEP", tomador.CEP, 20}});
    Linha(quadro, {{"TELEFONE", tomador.Telefone, 38}, {"E-MAIL", tomador.Email}});
    return quadro;
}

Band DANFSe::Discriminacao() const
{
    Band quadro = Secao(largura_, "DISCRIMINAÇÃO DOS SERVIÇOS");
    QString texto = dados_.Servicos.Discriminacao;
    Paragrafo(quadro, texto.replace('\r', '\n'), Letra(8.5), 20);
    return quadro;
}

Band DANFSe::Itens() const
{
    struct Coluna {
        QString titulo;
        QString ItemDoDANFSe::*campo;
        double largura;
        Align alinhamento = Align::Right;
    };
    const std::vector<Coluna> colunas = {
        {"DESCRIÇÃO", &ItemDoDANFSe::DiscriminacaoServico, 0, Align::Left},
        {"UN", &ItemDoDANFSe::Unidade, 10, Align::Center},
        {"QUANTIDADE", &ItemDoDANFSe::Quantidade, 20},
        {"VALOR UNITÁRIO", &ItemDoDANFSe::ValorUnitario, 24},
        {"DESCONTO", &ItemDoDANFSe::DescontoIncondicionado, 20},
        {"ALÍQUOTA (%)", &ItemDoDANFSe::Aliquota, 18},
        {"VALOR TOTAL", &ItemDoDANFSe::ValorTotal, 24},
    };
    double descricao = largura_;
    for (const Coluna& coluna : colunas)
        descricao -= coluna.largura;

    Band quadro = Secao(largura_, "ITENS DO SERVIÇO");
    constexpr double kFolga = 0.8, kTitulo = 5;
    double x = 0;
    const double topo = quadro.height();
    for (const Coluna& coluna : colunas) {
        const double largura = coluna.largura == 0 ? descricao : coluna.largura;
        quadro.Text({x + kFolga, topo, largura - 2 * kFolga, kTitulo}, coluna.titulo,
                    Letra(5.5).Aligned(coluna.alinhamento).Middle());
        x += largura;
    }
    quadro.Line({0, topo + kTitulo}, {largura_, topo + kTitulo}, quadro.form.frame);
    for (const ItemDoDANFSe& item : dados_.ItensServico) {
        if (item.DiscriminacaoServico.isEmpty() && item.ValorTotal.isEmpty())
            continue;
        Band linha(largura_);
        x = 0;
        for (const Coluna& coluna : colunas) {
            const double largura = coluna.largura == 0 ? descricao : coluna.largura;
            linha.Paragraph({x + kFolga, kFolga}, largura - 2 * kFolga, item.*coluna.campo,
                            Letra(7.5).Aligned(coluna.alinhamento));
            x += largura;
        }
        linha.AppendGap(kFolga);
        quadro.Append(linha);
    }
    quadro.Box({0, topo, largura_, quadro.height() - topo}, quadro.form.frame, {}, quadro.form.radius);
    return quadro;
}

Band DANFSe::Servico() const
{
    const ServicosDoDANFSe& servico = dados_.Servicos;
    const ParametrosDoDANFSe& parametros = dados_.Parametros;
    Band quadro = Secao(largura_, "SERVIÇO");
    Linha(quadro, {{"CÓDIGO DO SERVIÇO", Juntar({servico.ItemListaServico, servico.xItemListaServico}, " - ")},
                   {"CNAE", servico.CodigoCnae, 30},
                   {"CÓDIGO DE TRIBUTAÇÃO MUNICIPAL", servico.CodigoTributacaoMunicipio, 45}});
    Linha(quadro, {{"NATUREZA DA OPERAÇÃO", parametros.NaturezaOperacao},
                   {"EXIGIBILIDADE DO ISS", parametros.ExigibilidadeISS, 50},
                   {"MUNICÍPIO DE INCIDÊNCIA", parametros.MunicipioIncidencia, 55}});
    Linha(quadro, {{"REGIME ESPECIAL DE TRIBUTAÇÃO", parametros.RegimeEspecialTributacao},
                   Centrado("OPTANTE DO SIMPLES NACIONAL", parametros.OptanteSimplesNacional, 40),
                   Centrado("INCENTIVADOR CULTURAL", parametros.IncentivadorCultural, 35),
                   Centrado("ISS RETIDO", SimNao(servico.IssRetido), 25)});
    return quadro;
}

Band DANFSe::Valores() const
{
    const ServicosDoDANFSe& servico = dados_.Servicos;
    Band quadro = Secao(largura_, "VALORES");
    Linha(quadro,
          {Valor("VALOR DOS SERVIÇOS", servico.ValorServicos), Valor("DEDUÇÕES", servico.ValorDeducoes),
           Valor("DESCONTO INCONDICIONADO", servico.DescontoIncondicionado),
           Valor("DESCONTO CONDICIONADO", servico.DescontoCondicionado), Valor("BASE DE CÁLCULO", servico.BaseCalculo),
           Valor("ALÍQUOTA (%)", servico.Aliquota), Valor("VALOR DO ISS", servico.ValorIss)});
    Linha(quadro, {Valor("PIS", servico.ValorPis), Valor("COFINS", servico.ValorCofins),
                   Valor("INSS", servico.ValorInss), Valor("IR", servico.ValorIr), Valor("CSLL", servico.ValorCsll),
                   Valor("OUTRAS RETENÇÕES", servico.OutrasRetencoes), Valor("ISS RETIDO", servico.ValorIssRetido)});
    FormField liquido = Valor("VALOR LÍQUIDO DA NFS-e", servico.ValorLiquidoNfse, 60);
    liquido.bold = true;
    Linha(quadro, {{}, liquido});
    return quadro;
}

Band DANFSe::ConstrucaoCivil() const
{
    const ParametrosDoDANFSe& parametros = dados_.Parametros;
    if (parametros.CodigoObra.isEmpty() && parametros.Art.isEmpty())
        return Band(largura_);
    Band quadro = Secao(largura_, "CONSTRUÇÃO CIVIL");
    Linha(quadro, {{"CÓDIGO DA OBRA", parametros.CodigoObra}, {"ART", parametros.Art}});
    return quadro;
}

Band DANFSe::Transportadora() const
{
    const TransportadoraDoDANFSe& transportadora = dados_.Transportadora;
    if (transportadora.RazaoSocial.isEmpty() && transportadora.Cnpj.isEmpty())
        return Band(largura_);
    Band quadro = Secao(largura_, "TRANSPORTADORA");
    Linha(quadro, {{"RAZÃO SOCIAL", transportadora.RazaoSocial},
                   {"CPF/CNPJ", transportadora.Cnpj, 38},
                   {"INSCRIÇÃO ESTADUAL", transportadora.InscicaoEstadual, 32},
                   Centrado("PLACA", transportadora.Placa, 22),
                   Centrado("FRETE", transportadora.TipoFrete == 0 ? "Prestador" : "Tomador", 22)});
    Linha(quadro, {{"ENDEREÇO", transportadora.Endereco},
                   {"MUNICÍPIO", Juntar({transportadora.NomeMunicipio, transportadora.Sigla}, "/"), 55},
                   {"PAÍS", transportadora.NomePais, 30}});
    return quadro;
}

Band DANFSe::OutrasInformacoes() const
{
    const QString& texto = dados_.Parametros.OutrasInformacoes;
    if (texto.isEmpty())
        return Band(largura_);
    Band quadro = Secao(largura_, "OUTRAS INFORMAÇÕES");
    Paragrafo(quadro, texto, Letra(8));
    return quadro;
}

Band DANFSe::Canhoto() const
{
    constexpr double kAltura = 16, kFolga = 1.5;
    const double largura = largura_ - kLarguraDoNumero;
    Band canhoto = Quadro(largura_);
    canhoto.AppendGap(kFolga);
    canhoto.Line({0, kFolga}, {largura_, kFolga}, Stroke::Dashed());
    canhoto.AppendGap(kFolga);
    const double topo = canhoto.height();
    canhoto.Field({0, topo, largura, kAltura / 2}, {},
                  "RECEBI(EMOS) DE " + dados_.Prestador.RazaoSocial +
                      " OS SERVIÇOS CONSTANTES DA NFS-e INDICADA AO LADO",
                  Letra(7));
    canhoto.Fields({0, topo + kAltura / 2, largura, kAltura / 2},
                   {{"DATA DE RECEBIMENTO", {}, 41}, {"IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"}});
    canhoto.Field({largura, topo, kLarguraDoNumero, kAltura}, "NFS-e", dados_.Identificacao.NumeroNFSe,
                  Letra(10).Bold().Center().Middle());
    return canhoto;
}

Document DANFSe::Desenhar()
{
    const ParametrosDoDANFSe& parametros = dados_.Parametros;
    folhas_.background = [&](Band& papel, PageNumber) { MarcaDagua(papel, parametros.Mensagem0); };
    folhas_.header = [&](Band& topo, PageNumber) { topo.Append(Cabecalho()); };
    folhas_.footer = [&](Band& rodape, PageNumber folha) {
        Assinatura(rodape, Juntar({parametros.Sistema, parametros.Usuario, parametros.Site, folha.ToString()}, " - "));
    };
    folhas_.Add(Prestador());
    folhas_.Add(Tomador());
    folhas_.AddDivisible(Discriminacao());
    if (!dados_.ItensServico.empty() && !dados_.ItensServico.front().DiscriminacaoServico.isEmpty())
        folhas_.AddDivisible(Itens());
    folhas_.Add(Servico());
    folhas_.Add(Valores());
    folhas_.Add(ConstrucaoCivil());
    folhas_.Add(Transportadora());
    folhas_.AddDivisible(OutrasInformacoes());
    if (opcoes_.ImprimeCanhoto)
        folhas_.Add(Canhoto());
    return folhas_.Finish("Nota Fiscal de Serviço Eletrônica " + dados_.Identificacao.NumeroNFSe);
}

} // namespace

Document DesenharDANFSe(const DadosDoDANFSe& dados, const OpcoesDoDANFSe& opcoes)
{
    return DANFSe(dados, opcoes).Desenhar();
}

} // namespace velvora::nfse
