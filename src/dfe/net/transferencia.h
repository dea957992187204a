// One libcurl transfer, set up from the connection options. Private to this folder.
#pragma once

#include "dfe/net/conexao.h"

#include "dfe/net/libcurl.h"

#include <QElapsedTimer>

#include <array>
#include <memory>
#include <vector>

namespace velvora::net {

class Transferencia {
public:
    /// `protocolos` lists the schemes that the address, and any redirect, may use: "http,https".
    Transferencia(const QString& url, const char* protocolos, const OpcoesDeConexao& opcoes);
    Q_DISABLE_COPY_MOVE(Transferencia)

    template <class T>
    void Opcao(CURLoption opcao, T valor)
    {
        Conferir(Libcurl::Carregada().easy_setopt(curl_.get(), opcao, valor));
    }
    void OpcaoTexto(CURLoption opcao, const QString& texto);
    void OpcaoLista(CURLoption opcao, const QByteArrayList& linhas);

    /// Runs to the end, or throws ErroDeRede with the reason.
    void Executar();

    CURL* Curl() const { return curl_.get(); }

private:
    void OpcaoBytes(CURLoption opcao, QByteArray bytes);
    void ConfigurarTls(const OpcoesDeConexao& opcoes);
    void ConfigurarProxy(const Proxy& proxy);
    void Conferir(CURLcode codigo) const;

    static int VigiarSilencio(void* dados, curl_off_t, curl_off_t recebidos, curl_off_t, curl_off_t enviados);

    QString servidor_;
    std::chrono::milliseconds timeOut_;
    QElapsedTimer silencio_;
    curl_off_t bytesTrocados_ = 0;
    std::array<char, CURL_ERROR_SIZE> detalhe_{};
    std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> listas_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_;
};

} // namespace velvora::net
