#include "dfe/nfse/gerador.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfse/escritores/escrita.h"
#include "dfe/xml/texto_xml.h"

#include <QDate>

namespace velvora::nfse {

void TNFSeG::SetCNPJ(const QString& valor)
{
    cnpj_ = SomenteNumeros(valor);
}

void TNFSeG::SetCNPJPrefeitura(const QString& valor)
{
    cnpjPrefeitura_ = SomenteNumeros(valor);
}

namespace {

QString VerdadeiroOuFalso(bool valor)
{
    return valor ? "true" : "false";
}

/// The entity number that Equiplano gives each of its cities; empty for any other.
QString CodIBGEToIdEntidade(int codigo)
{
    static constexpr std::pair<int, const char*> entidades[] = {
        {4102307, "23"}, {4104501, "50"}, {4104659, "141"}, {4107207, "68"}, {4108403, "35"},  {4109807, "332"},
        {4120606, "28"}, {4122008, "19"}, {4123501, "54"},  {4126306, "61"}, {4127106, "260"}, {4127700, "136"}};
    for (const auto& [ibge, entidade] : entidades)
        if (ibge == codigo)
            return entidade;
    return {};
}

/// A number in its shortest decimal form, with "." and without thousands: "1500", "1500.5", "0.1".
QString DecimalCurto(Currency valor)
{
    return QString::number(valor.ToDouble(), 'f', QLocale::FloatingPointShortest);
}

/// The layout version as ISSDSF's header takes it, a whole number of one to three digits: "1.00" is "1".
QString VersaoDSF(const QString& versao)
{
    return SomenteNumeros(versao.section('.', 0, 0));
}

/// The identifier of an EL batch: the RPS's number and series, zero-filled on the left to 15 characters.
QString IdLoteEL(const QString& numeroRps, const QString& serieRps)
{
    return (QString(15, '0') + SomenteNumeros(numeroRps) + serieRps).right(15);
}

/// The identifier of a Tecnos batch: "1", the year, the CNPJ and the batch number padded to 16 digits.
QString IdLoteTecnos(const QString& cnpj, const QString& numeroLote)
{
    bool numero = false;
    const qint64 lote = numeroLote.toLongLong(&numero);
    const QString digitos = QString::number(numero ? lote : 1).rightJustified(16, '0', true);
    return '1' + QString::number(QDate::currentDate().year()).rightJustified(4, '0') + cnpj + digitos;
}

} // namespace

void TNFSeG::PrepararAtributos()
{
    aVersao.clear();
    if (!VersaoDados.isEmpty()) {
        const QString nome = Entre(Provedor, {profintelISS, proSP}) ? "Versao" : "versao";
        aVersao = AtributoXml(nome, VersaoDados).toUtf8();
    }
    if (Perfil(Provedor).SemVersaoNoPedido)
        aVersao.clear();

    aNameSpace = Entre(Provedor, {proSimplISS, proEL}) ? ' ' + NameSpaceDad.toUtf8() : QByteArray();

    switch (Provedor) {
    case proWebISS: IdLote = "Lote" + cnpj_ + IM + NumeroLote; break;
    case ProTecnos: IdLote = IdLoteTecnos(cnpj_, NumeroLote); break;
    case proEL: IdLote = IdLoteEL(NumeroRps, SerieRps); break;
    case proSalvador: IdLote = "Lote" + NumeroLote; break;
    case proSiam: IdLote = "Lote_" + NumeroLote + '_' + QDateTime::currentDateTime().toString("ddMMyyyy_HHmmss"); break;
    case proBethav2: IdLote = "lote" + NumeroLote; break;
    default: IdLote = NumeroLote;
    }

    aIdentificador.clear();
    if (!Identificador.isEmpty() && !Entre(Provedor, {proGovBR, proPronim}))
        aIdentificador = AtributoXml(Identificador, IdLote).toUtf8();

    if (Prefixo3Configurado.isNull())
        Prefixo3Configurado = Prefixo3;
    if (Entre(Provedor, {proBetha, proBethav2}))
        Prefixo3.clear();
}

QByteArray TNFSeG::Terminar()
{
    PossuiAlertas = !Gerador.ListaDeAlertas.isEmpty();
    return Gerador.ArquivoFormatoXML;
}

QByteArray TNFSeG::Mensagem(const std::function<void()>& corpo, ServicoNFSe servico)
{
    Iniciar();
    corpo();
    QByteArray mensagem = Terminar();
    if (!Perfil(Provedor).Tem(servico))
        mensagem.clear();
    return mensagem;
}

QByteArray TNFSeG::Gera_DadosMsgGerarNFSe()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
    const Escrita xml(Gerador);

    switch (Provedor) {
    case proWebISS:
    case proBHISS:
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("LoteRps" + aIdentificador + aVersao);
        Gerador.Prefixo = Prefixo4.toUtf8();
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
        xml.Campo(tcStr, "#2", "Cnpj", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
        Gerador.wTexto('<' + Prefixo4.toUtf8() + "ListaRps>" + Notas + "</" + Prefixo4.toUtf8() + "ListaRps>");
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("/LoteRps");
        break;
    case proAgili:
        xml.Campo(tcStr, "", "UnidadeGestora", 14, 14, Obrigatorio, cnpjPrefeitura_);
        Gerador.wTexto(Notas);
        break;
    case proSP:
        Gerador.wGrupoNFSe("Cabecalho" + aVersao + R"( xmlns="")");
        Gerador.wGrupoNFSe("CPFCNPJRemetente");
        if (cnpj_.size() > 11)
            xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
        else
            xml.Campo(tcStr, "#1", "CPF", 11, 11, Obrigatorio, cnpj_);
        Gerador.wGrupoNFSe("/CPFCNPJRemetente");
        Gerador.wGrupoNFSe("/Cabecalho");
        Gerador.wTexto(Notas);
        break;
    case proIssDSF:
    case proEquiplano:
    case proEL:
    case proInfisc:
    case proInfiscv11: break;
    default: Gerador.wTexto(Notas);
    }

    QByteArray mensagem = Terminar();
    if (!Perfil(Provedor).Tem(svGerar))
        mensagem.clear();
    return mensagem;
}

void TNFSeG::Iniciar()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
}

void TNFSeG::Emissor(const QString& documento, std::initializer_list<TnfseProvedor> comGrupo)
{
    const Escrita xml(Gerador);
    if (VersaoNFSe != ve100 || Entre(Provedor, comGrupo))
        xml.CpfCnpj("#2", documento);
    else
        xml.Campo(tcStr, "#2", "Cnpj", 14, 14, Obrigatorio, documento);
}

void TNFSeG::PrestadorEquiplano()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("prestador", [&] {
        xml.Campo(tcStr, "#1", "nrInscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcStr, "#1", "cnpj", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#1", "idEntidade", 1, 3, Obrigatorio, CodIBGEToIdEntidade(CodMunicipio));
    });
}

void TNFSeG::PrestadorABRASF(bool completo, bool razaoSocial, std::initializer_list<TnfseProvedor> comGrupo)
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("Prestador" + aNameSpace);
    Gerador.Prefixo = Prefixo4.toUtf8();
    Emissor(cnpj_, comGrupo);
    if (razaoSocial && Provedor == ProTecnos)
        xml.Campo(tcStr, "#3", "RazaoSocial", 1, 115, Obrigatorio, RazaoSocial);
    xml.Campo(tcStr, completo ? "#4" : "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
    if (completo && Provedor == proISSDigital) {
        xml.Campo(tcStr, "#5", "Senha", 6, 10, Obrigatorio, Senha);
        xml.Campo(tcStr, "#6", "FraseSecreta", 6, 20, Obrigatorio, FraseSecreta);
    }
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("/Prestador");
}

void TNFSeG::ProtocoloABRASF()
{
    Gerador.wCampoNFSe(tcStr, "#4", "Protocolo", 1, 50, Obrigatorio, Protocolo, {}, dfe::Filtragem::Filtrar,
                       aNameSpace);
}

void TNFSeG::ElementoCONAM(const QString& tag, QStringView valor)
{
    // Written as plain elements, each value escaped: the login and the reason are the user's own text.
    Gerador.wTexto(('<' + tag + '>' + EscaparXml(valor) + "</" + tag + '>').toUtf8());
}

void TNFSeG::LoginCONAM()
{
    Gerador.wGrupoNFSe("Login");
    ElementoCONAM("CodigoUsuario", UserWeb);
    ElementoCONAM("CodigoContribuinte", SenhaWeb);
    Gerador.wGrupoNFSe("/Login");
}

void TNFSeG::CabecalhoDSF(const std::function<void()>& campos)
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("Cabecalho", [&] {
        xml.Campo(tcStr, "#1", "CodCidade", 4, 4, Obrigatorio, municipios::CodIBGEToCodSiafi(CodMunicipio));
        xml.Campo(tcStr, "#1", "CPFCNPJRemetente", 11, 14, Obrigatorio, cnpj_);
        campos();
    });
}

void TNFSeG::CabecalhoSP()
{
    Gerador.wGrupoNFSe("Cabecalho" + aVersao + R"( xmlns="")");
    Gerador.wGrupoNFSe("CPFCNPJRemetente");
    Gerador.wCampoCNPJCPF("", "", cnpj_);
    Gerador.wGrupoNFSe("/CPFCNPJRemetente");
}

void TNFSeG::ConsultaSP(const char* chave, const std::function<void()>& campos)
{
    const Escrita xml(Gerador);
    CabecalhoSP();
    Gerador.wGrupoNFSe("/Cabecalho");
    xml.Grupo("Detalhe", [&] { xml.Grupo(chave, campos); });
}

QByteArray TNFSeG::Gera_DadosMsgEnviarLote()
{
    return Mensagem([this] { CorpoDoLote(); }, svLote);
}

QByteArray TNFSeG::Gera_DadosMsgEnviarSincrono()
{
    QByteArray mensagem = Gera_DadosMsgEnviarLote();
    if (!Perfil(Provedor).Tem(svSincrono))
        mensagem.clear();
    return mensagem;
}

void TNFSeG::CorpoDoLote()
{
    const Escrita xml(Gerador);
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();
    const QByteArray listaRps = '<' + p4 + "ListaRps>" + Notas + "</" + p4 + "ListaRps>";
    switch (Provedor) {
    case proIssDSF:
        CabecalhoDSF([&] {
            xml.Campo(tcStr, "#1", "RazaoSocialRemetente", 1, 120, Obrigatorio, RazaoSocial);
            xml.Campo(tcStr, "#1", "transacao", 1, 14, Obrigatorio, VerdadeiroOuFalso(Transacao));
            xml.Campo(tcDat, "#1", "dtInicio", 1, 10, Obrigatorio, DataInicial);
            xml.Campo(tcDat, "#1", "dtFim", 1, 10, Obrigatorio, DataFinal);
            xml.Campo(tcInt, "#1", "QtdRPS", 1, 14, Obrigatorio, QtdeNotas);
            xml.Campo(tcDe2, "#1", "ValorTotalServicos", 1, 14, Obrigatorio, ValorTotalServicos);
            xml.Campo(tcDe2, "#1", "ValorTotalDeducoes", 1, 14, Obrigatorio, ValorTotalDeducoes);
            xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
            xml.Campo(tcStr, "#1", "MetodoEnvio", 1, 2, Obrigatorio, "WS");
        });
        Gerador.wTexto("<Lote" + aIdentificador + '>' + Notas + "</Lote>");
        break;
    case proEquiplano:
        Gerador.Prefixo.clear();
        xml.Grupo("lote", [&] {
            xml.Campo(tcStr, "#1", "nrLote", 1, 15, Obrigatorio, NumeroLote);
            xml.Campo(tcInt, "#1", "qtRps", 1, 14, Obrigatorio, QtdeNotas);
            xml.Campo(tcStr, "#1", "nrVersaoXml", 1, 5, Obrigatorio, VersaoXML);
            xml.Grupo("prestador", [&] {
                xml.Campo(tcStr, "#1", "nrCnpj", 14, 14, Obrigatorio, cnpj_);
                xml.Campo(tcStr, "#1", "nrInscricaoMunicipal", 1, 15, Obrigatorio, IM);
                xml.Campo(tcStr, "#1", "isOptanteSimplesNacional", 1, 14, Obrigatorio, OptanteSimples);
                xml.Campo(tcStr, "#1", "idEntidade", 1, 3, Obrigatorio, CodIBGEToIdEntidade(CodMunicipio));
            });
            Gerador.wTexto("<listaRps>" + Notas + "</listaRps>");
        });
        break;
    case proAgili:
    case proAgiliv2:
        if (VersaoNFSe == ve100)
            xml.Campo(tcStr, "#1", "UnidadeGestora", 14, 14, Obrigatorio, cnpjPrefeitura_);
        Gerador.Prefixo = p3;
        Gerador.wGrupoNFSe("LoteRps");
        Gerador.Prefixo = p4;
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
        if (VersaoNFSe == ve100) {
            xml.Grupo("IdentificacaoPrestador", [&] {
                xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
                xml.CpfCnpj("#2", cnpj_);
                xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            });
        } else {
            xml.CpfCnpj("#2", cnpj_);
            xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        }
        xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
        Gerador.wTexto(listaRps);
        Gerador.Prefixo = p3;
        Gerador.wGrupoNFSe("/LoteRps");
        if (VersaoNFSe == ve100)
            xml.Campo(tcStr, "#5", "Versao", 4, 4, Obrigatorio, "1.00");
        break;
    case proEL:
        Gerador.Prefixo.clear();
        xml.Grupo("LoteRps", QString::fromUtf8(aNameSpace), [&] {
            xml.Campo(tcStr, "#1", "Id", 13, 32, Obrigatorio, IdLote);
            xml.Campo(tcStr, "#1", "NumeroLote", 1, 14, Obrigatorio, NumeroLote);
            xml.Campo(tcInt, "#1", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
            xml.Grupo("IdentificacaoPrestador", [&] {
                xml.Campo(tcStr, "#1", "CpfCnpj", 11, 14, Obrigatorio, cnpj_);
                xml.Campo(tcStr, "#1", "IndicacaoCpfCnpj", 1, 1, Obrigatorio, cnpj_.size() == 14 ? "2" : "1");
                xml.Campo(tcStr, "#1", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            });
            Gerador.wTexto("<ListaRps>" + Notas + "</ListaRps>");
        });
        break;
    case proInfisc:
    case proInfiscv11:
        Gerador.Prefixo.clear();
        xml.Grupo("envioLote", R"( versao="1.0")", [&] {
            xml.Campo(tcStr, "", "CNPJ", 1, 14, Obrigatorio, cnpj_);
            xml.Campo(tcStr, "", "dhTrans", 1, 19, Obrigatorio,
                      QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
            Gerador.wTexto(Notas);
        });
        break;
    case proNFSeBrasil:
        Gerador.Prefixo = p3;
        Gerador.wGrupoNFSe("LoteRps" + AtributoXml(u"codMunicipio", QString::number(CodMunicipio)).toUtf8() + aVersao +
                           aIdentificador);
        Gerador.Prefixo = p4;
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
        xml.Campo(tcStr, "#2", "Cnpj", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
        Gerador.wTexto(listaRps);
        Gerador.Prefixo = p3;
        Gerador.wGrupoNFSe("/LoteRps");
        break;
    case proCONAM: LoteCONAM(); break;
    case proGoverna: LoteGoverna("LoteRps"); break;
    case proSP: LoteSP(); break;
    default:
        Gerador.Prefixo = p3;
        Gerador.wGrupoNFSe(Provedor == proCoplan ? "LoteRps" + aVersao + aIdentificador
                                                 : "LoteRps" + aIdentificador + aVersao + aNameSpace);
        Gerador.Prefixo = p4;
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
        Emissor(cnpj_, {proISSNET, proActcon});
        xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
        Gerador.wTexto(listaRps);
        Gerador.Prefixo = p3;
        Gerador.wGrupoNFSe("/LoteRps");
    }
}

void TNFSeG::LoteGoverna(const char* grupo)
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Grupo(grupo, [&] {
        xml.ComPrefixo(Prefixo3.toUtf8(), [&] {
            xml.Campo(tcStr, "", "CodCadBic", 1, 15, Obrigatorio, IM);
            xml.Campo(tcStr, "", "VrsArq", 1, 1, Obrigatorio, CodMunicipio == 3104007 ? "4" : "1");
            xml.Campo(tcStr, "", "ChvAcs", 30, 30, Obrigatorio, ChaveAcessoPrefeitura);
            Gerador.wTexto(Notas);
        });
    });
}

void TNFSeG::LoteCONAM()
{
    const Escrita xml(Gerador);
    const auto campo = [&](QByteArrayView tag, int maximo, Ocorrencia ocorrencia, const QString& valor) {
        xml.Campo(tcStr, "", tag, 1, maximo, ocorrencia, valor);
    };
    const auto valor = [](Currency v) { return FormatarDecimal(v, 2); };
    // The kind of taxation of the batch: Simples, else by the first RPS's exigibility; none for a fixed ISS.
    int tipoTributacao = 0;
    if (OptanteSimples == snSim)
        tipoTributacao = 4;
    else
        switch (ExigibilidadeISS) {
        case exiExigivel: tipoTributacao = 1; break;
        case exiNaoIncidencia:
        case exiIsencao:
        case exiImunidade: tipoTributacao = 2; break;
        case exiSuspensaDecisaoJudicial:
        case exiSuspensaProcessoAdministrativo: tipoTributacao = 3; break;
        case exiExportacao: tipoTributacao = 5; break;
        case exiISSFixo: break;
        }

    Gerador.Prefixo.clear();
    Gerador.wGrupoNFSe(R"(Sdt_processarpsin xmlns="NFe")");
    LoginCONAM();
    Gerador.wGrupoNFSe("SDTRPS");
    campo("Ano", 4, Opcional, FormatarData(DataInicial, u"yyyy"));
    campo("Mes", 2, Opcional, FormatarData(DataInicial, u"mm"));
    campo("CPFCNPJ", 14, Opcional, cnpj_);
    campo("DTIni", 10, Opcional, FormatarData(DataInicial));
    campo("DTFin", 10, Opcional, FormatarData(DataFinal));
    xml.Campo(tcInt, "", "TipoTrib", 1, 1, Opcional, tipoTributacao);
    if (OptanteSimples == snSim) {
        campo("DtAdeSN", 10, Opcional, FormatarData(DataOptanteSimples));
        campo("AlqIssSN_IP", 6, Opcional, valor(AliquotaIss));
    }
    campo("Versao", 4, Opcional, "2.00");
    Gerador.wGrupoNFSe("Reg20");
    Gerador.wTexto(Notas);
    Gerador.wGrupoNFSe("/Reg20");
    Gerador.wGrupoNFSe("Reg90");
    campo("QtdRegNormal", 5, Obrigatorio, QString::number(QtdeNotas));
    campo("ValorNFS", 16, Opcional, valor(ValorTotalServicos));
    campo("ValorISS", 16, Opcional, valor(ValorIss));
    campo("ValorDed", 16, Opcional, valor(ValorTotalDeducoes));
    campo("ValorIssRetTom", 16, Opcional, valor(ValorIssRetido));
    campo("ValorTributos", 16, Opcional, valor(ValorTotalTributos));
    campo("QtdReg30", 5, Obrigatorio, QString::number(QtdTributos));
    Gerador.wGrupoNFSe("/Reg90");
    Gerador.wGrupoNFSe("/SDTRPS");
    Gerador.wGrupoNFSe("/Sdt_processarpsin");
}

void TNFSeG::LoteSP()
{
    const Escrita xml(Gerador);
    Gerador.Opcoes.SuprimirDecimais = true;
    CabecalhoSP();
    xml.Campo(tcStr, "#1", "transacao", 1, 5, Opcional, VerdadeiroOuFalso(Transacao));
    xml.Campo(tcDat, "#1", "dtInicio", 1, 10, Obrigatorio, DataInicial);
    xml.Campo(tcDat, "#1", "dtFim", 1, 10, Obrigatorio, DataFinal);
    xml.Campo(tcInt, "#1", "QtdRPS", 1, 14, Obrigatorio, QtdeNotas);
    xml.Campo(tcDe2, "#1", "ValorTotalServicos", 1, 15, Obrigatorio, ValorTotalServicos);
    xml.Campo(tcDe2, "#1", "ValorTotalDeducoes", 1, 15, Obrigatorio, ValorTotalDeducoes);
    Gerador.wGrupoNFSe("/Cabecalho");
    Gerador.wTexto(Notas);
    Gerador.Opcoes.SuprimirDecimais = false;
}

QByteArray TNFSeG::Gera_DadosMsgConsSitLote()
{
    return Mensagem([this] { ConsultaDeLote(true); }, svSituacao);
}

QByteArray TNFSeG::Gera_DadosMsgConsLote()
{
    return Mensagem([this] { ConsultaDeLote(false); }, svConsultaDeLote);
}

void TNFSeG::ConsultaDeLote(bool situacao)
{
    const Escrita xml(Gerador);
    switch (Provedor) {
    case proIssDSF:
        if (situacao)
            break;
        CabecalhoDSF([&] {
            xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
            xml.Campo(tcStr, "#1", "NumeroLote", 1, 14, Obrigatorio, NumeroLote);
        });
        break;
    case proEquiplano:
        PrestadorEquiplano();
        xml.Campo(tcStr, "#1", "nrLoteRps", 1, 14, Obrigatorio, NumeroLote);
        break;
    case proEL:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "identificacaoPrestador", 11, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#2", "numeroProtocolo", 1, 50, Obrigatorio, Protocolo);
        break;
    case proInfisc:
    case proInfiscv11:
        if (!situacao)
            break;
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#1", "cLote", 1, 15, Obrigatorio, Protocolo);
        break;
    case proNFSeBrasil: Gerador.wTexto(Protocolo.toUtf8()); break;
    case proCONAM: {
        const QByteArray grupo = situacao ? "Sdt_consultaprotocoloin" : "Sdt_consultanotasprotocoloin";
        Gerador.Prefixo.clear();
        Gerador.wGrupoNFSe(grupo + R"( xmlns="NFe")");
        ElementoCONAM("Protocolo", Protocolo);
        LoginCONAM();
        Gerador.wGrupoNFSe('/' + grupo);
        break;
    }
    case proSP:
        CabecalhoSP();
        xml.Campo(tcStr, "#3", "NumeroLote", 1, 14, Obrigatorio, NumeroLote);
        if (situacao)
            xml.Campo(tcStr, "#4", "InscricaoPrestador", 1, 15, Obrigatorio, IM);
        Gerador.wGrupoNFSe("/Cabecalho");
        break;
    case proAgili:
    case proAgiliv2:
        if (!situacao) {
            xml.Grupo("IdentificacaoPrestador", [&] {
                xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
                xml.CpfCnpj("#2", cnpj_);
                xml.Campo(tcStr, "#4", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            });
            ProtocoloABRASF();
            if (VersaoNFSe == ve100)
                xml.Campo(tcStr, "", "Versao", 4, 4, Obrigatorio, "1.00");
            break;
        }
        [[fallthrough]];
    default: PrestadorABRASF(!situacao, !situacao, {proISSNET, proActcon}); ProtocoloABRASF();
    }
}

QByteArray TNFSeG::Gera_DadosMsgConsNFSeRPS()
{
    return Mensagem([this] { ConsultaPorRps(); }, svPorRps);
}

void TNFSeG::ConsultaPorRps()
{
    const Escrita xml(Gerador);
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();
    switch (Provedor) {
    case proIssDSF:
        CabecalhoDSF([&] {
            xml.Campo(tcStr, "#1", "transacao", 1, 14, Obrigatorio, VerdadeiroOuFalso(Transacao));
            xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
        });
        Gerador.wTexto("<Lote" + aIdentificador + '>' + Notas + "</Lote>");
        break;
    case proEquiplano:
        Gerador.Prefixo.clear();
        xml.Grupo("rps", [&] {
            xml.Campo(tcStr, "#1", "nrRps", 1, 15, Obrigatorio, NumeroRps);
            xml.Campo(tcStr, "#1", "nrEmissorRps", 1, 1, Obrigatorio, "1");
        });
        PrestadorEquiplano();
        break;
    case proEL:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "identificacaoPrestador", 11, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#2", "identificacaoRps", 1, 15, Obrigatorio, NumeroRps);
        break;
    case proInfisc:
    case proInfiscv11:
    case proNFSeBrasil: break;
    case proAgili:
    case proAgiliv2: {
        // Agili numbers the kinds of RPS on its own.
        const QString tipo = TipoRps == "2" ? "-4" : TipoRps == "3" ? "-5" : "-2";
        if (VersaoNFSe == ve100)
            xml.Campo(tcStr, "#1", "UnidadeGestora", 14, 14, Obrigatorio, cnpjPrefeitura_);
        Gerador.Prefixo = p3;
        xml.Grupo("IdentificacaoRps", QString::fromUtf8(aNameSpace), [&] {
            xml.ComPrefixo(p4, [&] {
                xml.Campo(tcStr, "#1", "Numero", 1, 15, Obrigatorio, NumeroRps);
                xml.Campo(tcStr, "#2", "Serie", 1, 5, Obrigatorio, SerieRps);
                xml.Campo(tcStr, "#3", "Tipo", 1, 1, Obrigatorio, tipo);
            });
        });
        xml.Grupo("IdentificacaoPrestador", [&] {
            xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
            xml.ComPrefixo(p4, [&] {
                xml.CpfCnpj("#2", cnpj_);
                xml.Campo(tcStr, "#4", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            });
        });
        if (VersaoNFSe == ve100)
            xml.Campo(tcStr, "#5", "Versao", 4, 4, Obrigatorio, "1.00");
        break;
    }
    case proGoverna:
        Gerador.Prefixo = p4;
        xml.Grupo("ConsultaRps", [&] {
            xml.ComPrefixo(p3, [&] {
                xml.Campo(tcStr, "", "CodCadBic", 1, 10, Obrigatorio, IM);
                if (CodMunicipio == 3104007)
                    xml.Campo(tcStr, "", "VrsArq", 1, 1, Obrigatorio, "4");
                else
                    xml.Campo(tcStr, "", "VrsArq", 1, 10, Obrigatorio, "1");
                xml.Campo(tcStr, "", "ChvAcs", 1, 30, Obrigatorio, ChaveAcessoPrefeitura);
            });
            xml.Grupo("InfConsultaRPS", [&] {
                xml.ComPrefixo(p3, [&] {
                    xml.Campo(tcStr, "", "NumRPS", 1, 10, Obrigatorio, NumeroRps);
                    xml.Campo(tcStr, "", "CodVer", 1, 10, Obrigatorio, CodVerificacaoRPS);
                });
            });
        });
        break;
    case proSP:
        ConsultaSP("ChaveRPS", [&] {
            xml.Campo(tcStr, "", "InscricaoPrestador", 1, 11, Obrigatorio, IM);
            xml.Campo(tcStr, "", "SerieRPS", 1, 2, Obrigatorio, SerieRps);
            xml.Campo(tcStr, "", "NumeroRPS", 1, 12, Obrigatorio, NumeroRps);
        });
        break;
    default:
        Gerador.Prefixo = p3;
        xml.Grupo("IdentificacaoRps", QString::fromUtf8(aNameSpace), [&] {
            xml.ComPrefixo(p4, [&] {
                xml.Campo(tcStr, "#1", "Numero", 1, 15, Obrigatorio, NumeroRps);
                xml.Campo(tcStr, "#2", "Serie", 1, 5, Obrigatorio, SerieRps);
                xml.Campo(tcStr, "#3", "Tipo", 1, 1, Obrigatorio, TipoRps);
            });
        });
        PrestadorABRASF(true, true, {proISSNET, pro4R, proActcon});
    }
}

QByteArray TNFSeG::Gera_DadosMsgConsNFSe()
{
    return Mensagem([this] { ConsultaDeNFSe(); }, svConsultaDeNFSe);
}

void TNFSeG::ConsultaDeNFSe()
{
    const Escrita xml(Gerador);
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();
    switch (Provedor) {
    case proIssDSF:
        CabecalhoDSF([&] {
            xml.Campo(tcStr, "#1", "InscricaoMunicipalPrestador", 1, 15, Obrigatorio, IM);
            xml.Campo(tcDat, "#1", "dtInicio", 10, 10, Obrigatorio, DataInicial);
            xml.Campo(tcDat, "#1", "dtFim", 10, 10, Obrigatorio, DataFinal);
            xml.Campo(tcStr, "#1", "NotaInicial", 1, 15, Obrigatorio, NumeroNFSe);
            xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
        });
        break;
    case proEquiplano: break;
    case proAgili:
    case proAgiliv2:
        Gerador.Prefixo.clear();
        if (VersaoNFSe == ve100)
            xml.Campo(tcStr, "", "UnidadeGestora", 14, 14, Obrigatorio, cnpjPrefeitura_);
        xml.Grupo("IdentificacaoPrestador", [&] {
            xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
            xml.CpfCnpj("#2", cnpj_);
            xml.Campo(tcStr, "#1", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        });
        xml.Campo(tcStr, "#1", "NumeroNfseInicial", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcStr, "#1", "NumeroNfseFinal", 1, 15, Obrigatorio, NumeroNFSe);
        if (VersaoNFSe == ve100)
            xml.Campo(tcStr, "#1", "Versao", 4, 4, Obrigatorio, "1.00");
        break;
    case proEL:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "identificacaoPrestador", 11, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#2", "numeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcDat, "#3", "dataInicial", 10, 10, Obrigatorio, DataInicial);
        xml.Campo(tcDat, "#4", "dataFinal", 10, 10, Obrigatorio, DataFinal);
        xml.Campo(tcStr, "#5", "identificacaoTomador", 11, 14, Obrigatorio, SomenteNumeros(CNPJTomador));
        xml.Campo(tcStr, "#6", "identificacaoItermediarioServico", 11, 14, Obrigatorio, SomenteNumeros(CNPJInter));
        break;
    case proInfisc:
    case proInfiscv11:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#1", "notaInicial", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcStr, "#1", "notaFinal", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcDat, "#1", "emissaoInicial", 1, 15, Obrigatorio, DataInicial);
        xml.Campo(tcDat, "#1", "emissaoFinal", 1, 15, Obrigatorio, DataFinal);
        xml.Campo(tcStr, "#1", "serieNotaFiscal", 1, 15, Obrigatorio, SerieNFSe);
        break;
    case proGoverna:
        // The consult's caller passes Governa's four values in these four fields.
        Gerador.Prefixo = p3;
        xml.Campo(tcStr, "#1", "CodCadBic", 1, 15, Obrigatorio, IMTomador);
        xml.Campo(tcStr, "#1", "ChvAcs", 1, 15, Obrigatorio, SerieNFSe);
        xml.Campo(tcStr, "#1", "NumNot", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcStr, "#1", "CodVer", 1, 15, Obrigatorio, NomeInter);
        break;
    case proSP:
        ConsultaSP("ChaveNFe", [&] {
            xml.Campo(tcStr, "", "InscricaoPrestador", 1, 11, Obrigatorio, IM);
            xml.Campo(tcStr, "", "NumeroNFe", 1, 12, Obrigatorio, NumeroNFSe);
        });
        break;
    default:
        PrestadorABRASF(true, false, {proISSNET, proActcon});
        Gerador.Prefixo = p3;
        if (!NumeroNFSe.isEmpty()) {
            if (Entre(Provedor, {proPublica, proPVH, ProTecnos, proSisPMJP, proSystemPro}))
                xml.Grupo("Faixa", [&] {
                    xml.Campo(tcStr, "#5", "NumeroNfseInicial", 1, 15, Obrigatorio, NumeroNFSe);
                    xml.Campo(tcStr, "#6", "NumeroNfseFinal", 1, 15, Obrigatorio, NumeroNFSe);
                });
            else
                Gerador.wCampoNFSe(tcStr, "#5", "NumeroNfse", 1, 15, Obrigatorio, NumeroNFSe, {},
                                   dfe::Filtragem::Filtrar, aNameSpace);
        }
        if (DataInicial.isValid() && DataFinal.isValid() && Provedor != proPVH)
            xml.Grupo("PeriodoEmissao", QString::fromUtf8(aNameSpace), [&] {
                xml.Campo(tcDat, "#5", "DataInicial", 10, 10, Obrigatorio, DataInicial);
                xml.Campo(tcDat, "#6", "DataFinal", 10, 10, Obrigatorio, DataFinal);
            });
        if (!CNPJTomador.isEmpty() || !IMTomador.isEmpty())
            xml.Grupo("Tomador", QString::fromUtf8(aNameSpace), [&] {
                xml.ComPrefixo(p4, [&] {
                    xml.CpfCnpj("#2", CNPJTomador);
                    xml.Campo(tcStr, "#4", "InscricaoMunicipal", 1, 15, Obrigatorio, IMTomador);
                });
            });
        const bool segundoLeiaute = ProvedorToLayoutXML(Provedor) == loABRASFv2;
        if (!NomeInter.isEmpty() && !CNPJInter.isEmpty())
            xml.Grupo(segundoLeiaute ? "Intermediario" : "IntermediarioServico", QString::fromUtf8(aNameSpace), [&] {
                xml.ComPrefixo(p4, [&] {
                    xml.Campo(tcStr, "#4", "RazaoSocial", 1, 115, Obrigatorio, NomeInter);
                    Emissor(SomenteNumeros(CNPJInter), {proISSNET, proActcon});
                    xml.Campo(tcStr, "#4", "InscricaoMunicipal", 1, 15, Obrigatorio, IMInter);
                });
            });
        if (segundoLeiaute)
            xml.Campo(tcInt, "#4", "Pagina", 1, 6, Obrigatorio, Pagina);
    }
}

QByteArray TNFSeG::Gera_DadosMsgCancelarNFSe()
{
    return Mensagem([this] { CorpoDoCancelamento(); }, svCancelamento);
}

void TNFSeG::CorpoDoCancelamento()
{
    const Escrita xml(Gerador);
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();

    switch (Provedor) {
    case proAgili:
    case proAgiliv2:
        Gerador.Prefixo = p4;
        xml.Grupo("IdentificacaoNfse", [&] {
            xml.Campo(tcStr, "#3", "Numero", 1, 15, Obrigatorio, NumeroNFSe);
            const auto prestador = [&] {
                xml.CpfCnpj("#2", cnpj_);
                xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            };
            if (VersaoNFSe == ve100)
                xml.Grupo("IdentificacaoPrestador", [&] {
                    xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
                    prestador();
                });
            else
                prestador();
        });
        xml.Campo(tcStr, "#1", "CodigoCancelamento", 1, 1, Obrigatorio, CodigoCanc);
        if (VersaoNFSe == ve100) {
            xml.Campo(tcStr, "#1", "JustificativaCancelamento", 1, 255, Obrigatorio, MotivoCanc);
            xml.Campo(tcStr, "", "Versao", 4, 4, Obrigatorio, "1.00");
        }
        break;
    case proCONAM: CancelamentoCONAM(); break;
    case proEgoverneISS:
        Gerador.Prefixo = "rgm:";
        xml.Campo(tcStr, "#1", "ChaveAutenticacao", 1, 36, Obrigatorio, ChaveAcessoPrefeitura);
        xml.Campo(tcStr, "#1", "Homologacao", 4, 5, Obrigatorio, VerdadeiroOuFalso(Transacao));
        xml.Campo(tcStr, "#1", "NumeroNota", 1, 15, Obrigatorio, NumeroNFSe);
        break;
    case proEquiplano:
        PrestadorEquiplano();
        xml.Campo(tcStr, "#1", "nrNfse", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcStr, "#1", "dsMotivoCancelamento", 1, 255, Obrigatorio, MotivoCanc);
        break;
    case proEL:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "identificacaoPrestador", 11, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#2", "numeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
        break;
    case proGINFES:
        Gerador.Prefixo.clear();
        xml.Grupo("Prestador", [&] {
            xml.ComPrefixo(p4, [&] {
                xml.Campo(tcStr, "#1", "Cnpj", 14, 14, Obrigatorio, cnpj_);
                xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            });
        });
        xml.Campo(tcStr, "#3", "NumeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
        break;
    case proGoverna: LoteGoverna("LoteCancelamento"); break;
    case proInfisc:
    case proInfiscv11:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
        Gerador.wTexto(Notas);
        break;
    case proIssDSF: CancelamentoISSDSF(); break;
    case proNFSeBrasil: Gerador.wTexto(NumeroRps.toUtf8()); break;
    case proSP: CancelamentoSP(); break;
    default:
        Gerador.Prefixo = p4;
        xml.Grupo("IdentificacaoNfse", [&] {
            xml.Campo(tcStr, "#3", "Numero", 1, 15, Obrigatorio, NumeroNFSe);
            Emissor(cnpj_, {pro4R, proActcon});
            xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            xml.Campo(tcInt, "#2", "CodigoMunicipio", 1, 7, Obrigatorio, CodMunicipio);
        });
        xml.Campo(tcStr, "#1", "CodigoCancelamento", 1, 1, Obrigatorio, CodigoCanc);
        if (Entre(Provedor, {proPublica, ProTecnos, proFriburgo}))
            xml.Campo(tcStr, "#1", "MotivoCancelamento", 1, 255, Obrigatorio, MotivoCanc);
        Gerador.wTexto("</" + p4 + "InfPedidoCancelamento>");
    }
}

void TNFSeG::CancelamentoCONAM()
{
    Gerador.Prefixo.clear();
    Gerador.wGrupoNFSe(R"(Sdt_cancelanfe xmlns="NFe")");
    LoginCONAM();
    Gerador.wGrupoNFSe("Nota");
    ElementoCONAM("SerieNota", SerieNFSe);
    ElementoCONAM("NumeroNota", NumeroNFSe);
    ElementoCONAM("SerieRPS", SerieRps);
    ElementoCONAM("NumeroRps", NumeroRps);
    ElementoCONAM("ValorNota", DecimalCurto(ValorNota));
    ElementoCONAM("MotivoCancelamento", MotivoCanc);
    ElementoCONAM("PodeCancelarGuia", u"S");
    Gerador.wGrupoNFSe("/Nota");
    Gerador.wGrupoNFSe("/Sdt_cancelanfe");
}

void TNFSeG::CancelamentoISSDSF()
{
    const Escrita xml(Gerador);
    CabecalhoDSF([&] {
        xml.Campo(tcStr, "#1", "transacao", 1, 5, Obrigatorio, VerdadeiroOuFalso(Transacao));
        xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
    });
    Gerador.wTexto("<Lote" + aIdentificador + '>' + Notas + "</Lote>");
}

void TNFSeG::CancelamentoSP()
{
    const Escrita xml(Gerador);
    CabecalhoSP();
    xml.Campo(tcStr, "#3", "transacao", 1, 5, Opcional, VerdadeiroOuFalso(Transacao));
    Gerador.wGrupoNFSe("/Cabecalho");
    xml.Grupo("Detalhe", R"( xmlns="")", [&] {
        xml.Grupo("ChaveNFe", [&] {
            xml.Campo(tcStr, "", "InscricaoPrestador", 1, 11, Obrigatorio, IM);
            xml.Campo(tcStr, "", "NumeroNFe", 1, 12, Obrigatorio, NumeroNFSe);
        });
        xml.Campo(tcStr, "", "AssinaturaCancelamento", 1, 2000, Obrigatorio, AssinaturaCan);
    });
}

QByteArray TNFSeG::Gera_DadosMsgSubstituirNFSe()
{
    const QByteArray cancelamento = Gera_DadosMsgCancelarNFSe();
    // The request that the service opened before the cancellation: its name and its configured prefix.
    const QByteArray pedido = Entre(Provedor, {proAgili, proAgiliv2}) ? "PedidoCancelamento" : "Pedido";
    QByteArray mensagem = cancelamento + "</" + Prefixo3Configurado.toUtf8() + pedido + '>' + Notas;
    PossuiAlertas = !Gerador.ListaDeAlertas.isEmpty();
    if (Provedor == proNenhum)
        mensagem.clear();
    return mensagem;
}

QByteArray TNFSeG::Gera_DadosMsgAbrirSessao()
{
    Iniciar();
    if (Provedor == proEL) {
        const Escrita xml(Gerador);
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("autenticarContribuinte");
        xml.ComPrefixo(Prefixo4.toUtf8(), [&] {
            xml.Campo(tcStr, "#1", "identificacaoPrestador", 14, 14, Obrigatorio, cnpj_);
            xml.Campo(tcStr, "#2", "senha", 1, 14, Obrigatorio, SenhaWeb);
        });
        Gerador.wGrupoNFSe("/autenticarContribuinte");
    }
    return Terminar();
}

QByteArray TNFSeG::Gera_DadosMsgFecharSessao()
{
    Iniciar();
    if (Provedor == proEL) {
        const Escrita xml(Gerador);
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("finalizarSessao");
        xml.ComPrefixo(Prefixo4.toUtf8(),
                       [&] { xml.Campo(tcStr, "#1", "hashIdentificador", 1, 40, Obrigatorio, HashIdent); });
        Gerador.wGrupoNFSe("/finalizarSessao");
    }
    return Terminar();
}

} // namespace velvora::nfse
