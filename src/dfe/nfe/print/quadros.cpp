#include "dfe/nfe/print/quadros.h"

#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/juntar.h"
#include "base/numeros.h"
#include "dfe/print/formulario.h"

namespace velvora::nfe {

using namespace report;
using namespace dfe::formulario;

namespace {

constexpr double kLarguraDoTitulo = 34;
constexpr double kLarguraDaChave = 86;
constexpr double kAlturaDoCabecalho = 33;

/// A strip of `caixa`, measured from its top.
QRectF Faixa(const QRectF& caixa, double topo, double altura)
{
    return {caixa.left(), caixa.top() + topo, caixa.width(), altura};
}

QString Logradouro(const auto& endereco)
{
    return Juntar({Juntar({endereco.xLgr, endereco.nro}, ", "), endereco.xCpl}, " - ");
}

FormField Peso(const QString& titulo, Currency peso)
{
    return {titulo, peso == 0 ? QString() : FormatarMilhar(peso, 3), 30, Align::Right};
}

FormField EmNegrito(FormField campo)
{
    campo.bold = true;
    return campo;
}

} // namespace

Band QuadrosDoDANFE::Canhoto() const
{
    constexpr double kLarguraDoNumero = 36, kAltura = 17, kFolga = 1.5;
    const double largura = largura_ - kLarguraDoNumero;
    const QString recebemos = "RECEBEMOS DE " + dados_.Emitente.XNome +
                              " OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO";

    Band recibo = Quadro(largura_);
    recibo.Field({0, 0, largura, kAltura / 2}, {}, Juntar({recebemos, dados_.Parametros.ResumoCanhoto}, "\n"),
                 Letra(7));
    recibo.Fields({0, kAltura / 2, largura, kAltura / 2},
                  {{"DATA DE RECEBIMENTO", {}, 41}, {"IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"}});
    const QRectF numero(largura, 0, kLarguraDoNumero, kAltura);
    recibo.Field(numero, {});
    recibo.Text(Faixa(numero, 1, 6), "NF-e", Letra(14).Bold().Center());
    recibo.Text(Faixa(numero, 7.5, 9), "Nº " + dados_.Identificacao.NNF + "\nSÉRIE " + dados_.Identificacao.Serie,
                Letra(10).Bold().Center());

    const bool noTopo = dados_.opcoes.comuns.PosCanhoto == prCabecalho;
    Band picote(largura_, 2 * kFolga);
    picote.Line({0, kFolga}, {largura_, kFolga}, Stroke::Dashed());
    Band canhoto(largura_);
    canhoto.Append(noTopo ? recibo : picote);
    canhoto.Append(noTopo ? picote : recibo);
    return canhoto;
}

void QuadrosDoDANFE::Emitente(Band& quadro, const QRectF& caixa) const
{
    const QImage& logo = dados_.Parametros.LogoCarregado;
    if (!logo.isNull() && dados_.opcoes.comuns.ExpandirLogoMarca) {
        quadro.Field(caixa, {});
        quadro.Picture(caixa.adjusted(1, 1, -1, -1), logo);
        return;
    }

    quadro.Field(caixa, "IDENTIFICAÇÃO DO EMITENTE");
    const QRectF dentro = caixa.adjusted(1.5, 3.5, -1.5, -1);
    quadro.Text(Faixa(dentro, 0, 10), dados_.Emitente.XNome, Letra(12).Bold().Center().Middle());
    QRectF endereco = dentro.adjusted(0, 10.5, 0, 0);
    if (!logo.isNull()) {
        constexpr double kLarguraDoLogo = 24;
        quadro.Picture({endereco.topLeft(), QSizeF(kLarguraDoLogo, endereco.height())}, logo);
        endereco.adjust(kLarguraDoLogo + 1, 0, 0, 0);
    }
    quadro.Text(endereco, dados_.Emitente.DADOS_ENDERECO, Letra(8).Center().Middle());
}

void QuadrosDoDANFE::Titulo(Band& quadro, const QRectF& caixa, PageNumber folha) const
{
    const Style negrito = Letra(10).Bold().Center();
    quadro.Field(caixa, {});
    quadro.Text(Faixa(caixa, 0.8, 5.5), "DANFE", negrito.Size(13));
    quadro.Text(Faixa(caixa, 6, 7), "Documento Auxiliar da\nNota Fiscal Eletrônica", Letra(8).Center());
    quadro.Text(Faixa(caixa, 13, 7).adjusted(3, 0, -11, 0), "0 - ENTRADA\n1 - SAÍDA", Letra(8).Middle());
    quadro.Field({caixa.right() - 9.5, caixa.top() + 13.5, 6, 6}, {}, ParaCodigo(nota_.Ide.tpNF), negrito.Middle());
    quadro.Text(Faixa(caixa, 20.3, 8.4), "Nº " + dados_.Identificacao.NNF + "\nSÉRIE " + dados_.Identificacao.Serie,
                negrito);
    quadro.Text(Faixa(caixa, 28.6, 4), QString("FOLHA %1/%2").arg(folha.number).arg(folha.total), negrito.Size(9));
}

void QuadrosDoDANFE::Chave(Band& quadro, const QRectF& caixa) const
{
    constexpr double kAlturaDasBarras = 13.5;
    Barras(quadro, Faixa(caixa, 0, kAlturaDasBarras), dados_.Identificacao.Id);
    quadro.Field(Faixa(caixa, kAlturaDasBarras, kAlturaDaLinha), "CHAVE DE ACESSO", dados_.Identificacao.Chave,
                 Letra(9).Bold().Center().Bottom());

    const QRectF consulta = caixa.adjusted(0, kAlturaDasBarras + kAlturaDaLinha, 0, 0);
    if (dados_.Parametros.Contingencia_ID.isEmpty())
        quadro.Field(consulta, {}, dados_.Parametros.ConsultaAutenticidade, Letra(8).Center().Middle());
    else
        Barras(quadro, consulta, dados_.Parametros.Contingencia_ID);
}

Band QuadrosDoDANFE::Identificacao(PageNumber folha) const
{
    Band quadro = Quadro(largura_);
    const double emitente = largura_ - kLarguraDoTitulo - kLarguraDaChave;
    Emitente(quadro, {0, 0, emitente, kAlturaDoCabecalho});
    Titulo(quadro, {emitente, 0, kLarguraDoTitulo, kAlturaDoCabecalho}, folha);
    Chave(quadro, {emitente + kLarguraDoTitulo, 0, kLarguraDaChave, kAlturaDoCabecalho});

    const ParametrosDoDANFE& parametros = dados_.Parametros;
    Linha(quadro, {{"NATUREZA DA OPERAÇÃO", nota_.Ide.natOp},
                   Centrado(parametros.Contingencia_Descricao, parametros.Contingencia_Valor, kLarguraDaChave)});
    Linha(quadro, {{"INSCRIÇÃO ESTADUAL", nota_.Emit.IE},
                   {"INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO", nota_.Emit.IEST},
                   {"CNPJ", dados_.Emitente.CNPJ}});
    return quadro;
}

Band QuadrosDoDANFE::Destinatario() const
{
    constexpr double kLarguraDasDatas = 32;
    const TEndereco& endereco = nota_.Dest.EnderDest;
    const IdentificacaoDoDANFE& ide = dados_.Identificacao;
    Band quadro = Secao(largura_, "DESTINATÁRIO / REMETENTE");
    Linha(quadro, {{"NOME / RAZÃO SOCIAL", nota_.Dest.xNome},
                   Centrado("CNPJ / CPF", dados_.Destinatario.CNPJCPF, 42),
                   Centrado("DATA DA EMISSÃO", ide.DEmi, kLarguraDasDatas)});
    Linha(quadro, {{"ENDEREÇO", Logradouro(endereco)},
                   {"BAIRRO / DISTRITO", endereco.xBairro, 48},
                   Centrado("CEP", endereco.CEP == 0 ? QString() : FormatarCEP(endereco.CEP), 22),
                   Centrado("DATA DA SAÍDA / ENTRADA", ide.DSaiEnt, kLarguraDasDatas)});
    Linha(quadro, {{"MUNICÍPIO", MaiusculoSemAcento(endereco.xMun)},
                   Centrado("FONE / FAX", FormatarFone(endereco.fone), 36),
                   Centrado("UF", endereco.UF, 10),
                   Centrado("INSCRIÇÃO ESTADUAL", nota_.Dest.IE, 42),
                   Centrado("HORA DA SAÍDA / ENTRADA", ide.HoraSaida, kLarguraDasDatas)});
    return quadro;
}

Band QuadrosDoDANFE::Local(const QString& titulo, const TLocal& local) const
{
    if (local.CNPJCPF.isEmpty())
        return Band();
    Band quadro = Secao(largura_, titulo);
    Linha(quadro,
          {Centrado("CNPJ / CPF", FormatarCNPJouCPF(local.CNPJCPF), 36),
           {"ENDEREÇO", Juntar({Logradouro(local), local.xBairro, MaiusculoSemAcento(local.xMun), local.UF}, " - ")}});
    return quadro;
}

void QuadrosDoDANFE::Duplicatas(Band& quadro) const
{
    constexpr size_t kPorLinha = 4;
    const double largura = largura_ / kPorLinha;
    double topo = 0;
    for (size_t i = 0; i < dados_.Duplicatas.size(); ++i) {
        if (i % kPorLinha == 0)
            topo = quadro.height();
        const TDup& duplicata = dados_.Duplicatas[i];
        const QRectF caixa(largura * double(i % kPorLinha), topo, largura, 6);
        Band parcela = Quadro(largura);
        parcela.form.value = Letra(8).Bottom();
        parcela.form.caption = Letra(5.5);
        parcela.AppendFields(caixa.height(), {{"NÚMERO", duplicata.nDup},
                                              Centrado("VENCIMENTO", FormatarData(duplicata.dVenc), 16),
                                              Valor("VALOR", duplicata.vDup, 18)});
        quadro.Place(caixa.topLeft(), parcela);
    }
}

Band QuadrosDoDANFE::Fatura() const
{
    if (dados_.FormaDaFatura.isEmpty() && dados_.Duplicatas.empty())
        return Band();
    Band quadro = Secao(largura_, "FATURA / DUPLICATAS");
    const TFat& fatura = nota_.Cobr.Fat;
    if (!dados_.FormaDaFatura.isEmpty() && fatura.nFat.isEmpty())
        quadro.AppendFields(5, {{{}, dados_.FormaDaFatura}});
    else if (!dados_.FormaDaFatura.isEmpty())
        Linha(quadro, {{"PAGAMENTO", dados_.FormaDaFatura},
                       {"NÚMERO DA FATURA", fatura.nFat},
                       Valor("VALOR ORIGINAL", fatura.vOrig, 32),
                       Valor("VALOR DO DESCONTO", fatura.vDesc, 32),
                       Valor("VALOR LÍQUIDO", fatura.vLiq, 32)});
    Duplicatas(quadro);
    return quadro;
}

Band QuadrosDoDANFE::CalculoDoImposto() const
{
    constexpr double kLarguraDosTotais = 36;
    const TICMSTot& total = nota_.Total.ICMSTot;
    std::vector<FormField> bases{Valor("BASE DE CÁLCULO DO ICMS", total.vBC), Valor("VALOR DO ICMS", total.vICMS),
                                 Valor("BASE DE CÁLC. DO ICMS ST", total.vBCST), Valor("VALOR DO ICMS ST", total.vST)};
    if (total.vTotTrib != 0) {
        const auto& calculo = dados_.CalculoImposto;
        bases.push_back({"V. APROX. TRIBUTOS " + calculo.VTribFonte,
                         FormatarMilhar(total.vTotTrib) + " (" + FormatarMilhar(calculo.VTribPerc) + "%)", 38,
                         Align::Right});
    }
    bases.push_back(Valor("VALOR TOTAL DOS PRODUTOS", total.vProd, kLarguraDosTotais));

    Band quadro = Secao(largura_, "CÁLCULO DO IMPOSTO");
    Linha(quadro, bases);
    Linha(quadro,
          {Valor("VALOR DO FRETE", total.vFrete), Valor("VALOR DO SEGURO", total.vSeg), Valor("DESCONTO", total.vDesc),
           Valor("OUTRAS DESPESAS", total.vOutro), Valor("VALOR DO IPI", total.vIPI),
           EmNegrito(Valor("VALOR TOTAL DA NOTA", total.vNF, kLarguraDosTotais))});
    return quadro;
}

Band QuadrosDoDANFE::Transporte() const
{
    const TTransp& transp = nota_.Transp;
    const TTransporta& transportador = transp.Transporta;
    Band quadro = Secao(largura_, "TRANSPORTADOR / VOLUMES TRANSPORTADOS");
    Linha(quadro, {{"NOME / RAZÃO SOCIAL", transportador.xNome},
                   Centrado("FRETE POR CONTA", ModFreteToDesStr(transp.modFrete), 30),
                   Centrado("CÓDIGO ANTT", transp.veicTransp.RNTC, 20),
                   Centrado("PLACA DO VEÍCULO", transp.veicTransp.placa, 23),
                   Centrado("UF", transp.veicTransp.UF, 10),
                   Centrado("CNPJ / CPF", FormatarCNPJouCPF(transportador.CNPJCPF), 36)});
    Linha(quadro, {{"ENDEREÇO", transportador.xEnder},
                   {"MUNICÍPIO", MaiusculoSemAcento(transportador.xMun), 63},
                   Centrado("UF", transportador.UF, 10),
                   Centrado("INSCRIÇÃO ESTADUAL", transportador.IE, 36)});
    for (const TVol& volume : transp.Vol.empty() ? std::vector<TVol>(1) : transp.Vol) {
        Linha(quadro, {Centrado("QUANTIDADE", volume.qVol == 0 ? QString() : QString::number(volume.qVol), 22),
                       {"ESPÉCIE", volume.esp},
                       {"MARCA", volume.marca},
                       {"NUMERAÇÃO", volume.nVol},
                       Peso("PESO BRUTO", volume.pesoB),
                       Peso("PESO LÍQUIDO", volume.pesoL)});
    }
    return quadro;
}

Band QuadrosDoDANFE::CalculoDoISSQN() const
{
    const TISSQNtot& total = nota_.Total.ISSQNtot;
    if (nota_.Emit.IM.isEmpty() && total.vServ == 0 && total.vBC == 0 && total.vISS == 0)
        return Band();
    Band quadro = Secao(largura_, "CÁLCULO DO ISSQN");
    Linha(quadro, {{"INSCRIÇÃO MUNICIPAL", nota_.Emit.IM},
                   Valor("VALOR TOTAL DOS SERVIÇOS", total.vServ),
                   Valor("BASE DE CÁLCULO DO ISSQN", total.vBC),
                   Valor("VALOR DO ISSQN", total.vISS)});
    return quadro;
}

} // namespace velvora::nfe
