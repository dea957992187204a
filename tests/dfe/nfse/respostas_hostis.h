// The component as it takes a provider's answer in the hostile answers' tests: set to a family's provider with one
// RPS in its list, answered by the loopback provider, and the files of notes that it kept.
#pragma once

#include "dfe/nfse/componente.h"

#include "hostis_familias.h"
#include "rps_de_teste.h"

#include <QDirIterator>

namespace velvora::nfse {

using velvora::test::ConsultaHostil;
using velvora::test::FamiliaHostil;
using velvora::test::PedidoHttp;
using velvora::test::RespostaRoteirizada;

class RespostasHostis : public velvora::test::TesteComProvedor {
protected:
    RespostasHostis() { conf.Geral.Emitente.InscMun = "12345678"; }

    /// Sets the component to the family's provider, with RPS 101 of series A in its list.
    void Prepara(const FamiliaHostil& familia)
    {
        UsarProvedor(familia.provedor, familia.arquivo());
        conf.Geral.ConfigSchemas.Validar = false;
        conf.Geral.Salvar = false;
        conf.Geral.ConsultaLoteAposEnvio = false;
        conf.Arquivos.Salvar = true;
        componente.NotasFiscais.Clear();
        TNFSe& rps = componente.NotasFiscais.Add().NFSe;
        rps = test::RpsCompleto();
        rps.IdentificacaoRps.Numero = "101";
        rps.IdentificacaoRps.Serie = familia.serie;
        rps.Prestador.InscricaoMunicipal = "12345678";
    }

    /// Consults the RPS, or its batch, and answers the error that it raised, if any.
    std::string Consulta(const FamiliaHostil& familia)
    {
        return Falha([&] {
            switch (familia.consulta) {
            case ConsultaHostil::PorRps: componente.ConsultarNFSeporRps("101", "A", "1"); break;
            case ConsultaHostil::Lote: componente.ConsultarLoteRps("15", "P1"); break;
            case ConsultaHostil::Periodo:
                componente.ConsultarNFSe(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()));
                break;
            case ConsultaHostil::Geracao: componente.Gerar(101, 15, false); break;
            case ConsultaHostil::Envio: componente.Enviar("15", false); break;
            }
        });
    }

    /// Answers the row's first request with `corpo`, and any other with `depois`: a row whose request is refused
    /// before it goes leaves no answer for the next row.
    void Atende(const QByteArray& corpo, const QByteArray& depois = "nothing more was scripted")
    {
        sefaz.ResponderSempreCom([corpo, depois, primeiro = std::make_shared<bool>(true)](const PedidoHttp&) {
            return RespostaRoteirizada{std::exchange(*primeiro, false) ? corpo : depois};
        });
    }

    /// Answers as EL's provider: the session opened, the batch with `corpo`, the session closed.
    void AtendeEmSessao(const QByteArray& corpo)
    {
        sefaz.ResponderSempreCom([corpo](const PedidoHttp& pedido) {
            if (pedido.Caminho == "/AbrirSessao")
                return RespostaRoteirizada{
                    velvora::test::RespostaSoap("autenticarContribuinteResponse", "<return>a1b2c3</return>")};
            if (pedido.Caminho == "/FecharSessao")
                return RespostaRoteirizada{
                    velvora::test::RespostaSoap("finalizarSessaoResponse", "<return>true</return>")};
            return RespostaRoteirizada{corpo};
        });
    }

    /// The files of notes that the component saved, which each row begins without; the RPS that a generation saves
    /// before it goes out is no note.
    void ApagaNotasSalvas() const
    {
        for (const QString& nota : NotasSalvas())
            ASSERT_TRUE(QFile::remove(nota));
    }

    QStringList NotasSalvas() const
    {
        QStringList notas;
        for (QDirIterator it(pasta.Caminho(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            if (const QString arquivo = it.next(); !arquivo.endsWith("-rps.xml"))
                notas << arquivo;
        return notas;
    }
};

} // namespace velvora::nfse
